/*
 * Tests seven fields of a record for emptiness and sums the hits: a record with just BuffArray and
 * AchArray empty gives 2, a filled one 0.
 */
#include "state/record_integrity.h"

#include "state/player_save_data.h"

int32_t RecordIntegrity::CountEmptyParts(const PlayerSaveData& record) {
    const bool empty[] = {
        record.DailyReset_DateTime.empty(), record.dr_dailyVideoLastWatchTime.empty(),
        record.BuffArray.empty(),           record.AchArray.empty(),
        record.AchRecord.empty(),           record.AchUnitRecord.empty(),
        record.remain_potion.empty(),
    };
    int32_t count = 0;
    for (bool part : empty) count += part ? 1 : 0;
    return count;
}
