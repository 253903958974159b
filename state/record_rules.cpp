/*
 * Bounds-checked access to the record's counters and owned levels, with sums that clamp instead of
 * wrapping.
 */
#include "state/record_rules.h"

#include <algorithm>
#include <limits>

int32_t RecordRules::SaturatingAdd(int32_t value, int32_t amount) {
    // Widened before adding, since int32 overflow is undefined: 2147483647 + 1 is 2147483648 here
    // and clamps back to 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool RecordRules::RaiseCounter(PlayerSaveData& record, AchType counter, int32_t by) {
    // A negative counter becomes a huge size_t, so the one upper check rejects it too.
    const auto index = static_cast<size_t>(counter);
    if (index >= record.AchRecord.size()) return false;
    record.AchRecord[index] = SaturatingAdd(record.AchRecord[index], by);
    return true;
}

// The pointer leads into EquipArray, so resizing that list can invalidate it.
int32_t* RecordRules::OwnedLevelEntry(PlayerSaveData& record, const Equip& row) {
    if (row.IndexOfList < 0 || static_cast<size_t>(row.IndexOfList) >= record.EquipArray.size()) return nullptr;
    return &record.EquipArray[static_cast<size_t>(row.IndexOfList)];
}

int32_t RecordRules::OwnedLevel(const PlayerSaveData& record, const Equip& row) {
    if (row.IndexOfList < 0 || static_cast<size_t>(row.IndexOfList) >= record.EquipArray.size()) return 0;
    return record.EquipArray[static_cast<size_t>(row.IndexOfList)];
}
