#pragma once
// Rules every subsystem applies to the player record: 32-bit sums that stop at the ends of the
// range, the achievement counters and the owned level of an equipment row. PlayerData raises the
// counters of the live record through RaiseCounter and tells the achievement panel.

#include <cstdint>

#include "state/equip.h"
#include "state/player_save_data.h"
#include "state/table_enums.h"

struct RecordRules {
    // value + amount, held at the ends of the int32 range instead of overflowing.
    static int32_t SaturatingAdd(int32_t value, int32_t amount);
    // Adds `by` to achievement counter `counter`, saturating; false (and nothing changed) when the
    // record has no such counter.
    static bool RaiseCounter(PlayerSaveData& record, AchType counter, int32_t by);
    // The record's level entry for an equipment row, or nullptr when it has none.
    static int32_t* OwnedLevelEntry(PlayerSaveData& record, const Equip& row);
    // The owned level of a row: 0 when not owned, also when the record has no entry for it.
    static int32_t OwnedLevel(const PlayerSaveData& record, const Equip& row);
};
