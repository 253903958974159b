#pragma once
// The entry check of a loaded record: how many of its parts are empty, which means the record went
// bad and the player is offered the device backups instead.

#include <cstdint>

struct PlayerSaveData;

class RecordIntegrity {
  public:
    // One for each empty part: the daily reset time, the last rewarded-video time, the buff list,
    // the achievement claims, counters and big counters, and the potions.
    static int32_t CountEmptyParts(const PlayerSaveData& record);
};
