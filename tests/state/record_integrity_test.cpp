/*
 * Checks that CountEmptyParts returns how many of the seven parts filled by WholeRecord are empty.
 * Each case takes a fresh whole record, damages it through its own function and compares the
 * count, from no part missing to all seven.
 */
#include "state/record_integrity.h"

#include <gtest/gtest.h>

#include <functional>

#include "state/player_save_data.h"
#include "state/unit_math.h"

namespace {

// One entry is enough for a list to count as present, whatever its value: lists holding nothing
// but zeros still give a count of 0.
PlayerSaveData WholeRecord() {
    PlayerSaveData record;
    record.DailyReset_DateTime = "12/31/2026 23:59:59";
    record.dr_dailyVideoLastWatchTime = "12/31/2026 23:59:59";
    record.BuffArray = {0, 0, 0};
    record.AchArray = {0};
    record.AchRecord = {0};
    record.AchUnitRecord = {UnitMath::Zero()};
    record.remain_potion = {3, 3, 3};
    return record;
}

TEST(RecordIntegrityTest, CountsEachEmptyPart) {
    struct Case {
        const char* name;
        std::function<void(PlayerSaveData&)> damage;
        int32_t count;
    };
    // The default-constructed record must count 7, so none of these parts may get a default value
    // in PlayerSaveData without changing that case. The last case clears fields outside the seven,
    // which must not count.
    const Case cases[] = {
        {"whole", [](PlayerSaveData&) {}, 0},
        {"no reset time", [](PlayerSaveData& r) { r.DailyReset_DateTime.clear(); }, 1},
        {"no video time", [](PlayerSaveData& r) { r.dr_dailyVideoLastWatchTime.clear(); }, 1},
        {"no buffs", [](PlayerSaveData& r) { r.BuffArray.clear(); }, 1},
        {"no claims", [](PlayerSaveData& r) { r.AchArray.clear(); }, 1},
        {"no counters", [](PlayerSaveData& r) { r.AchRecord.clear(); }, 1},
        {"no big counters", [](PlayerSaveData& r) { r.AchUnitRecord.clear(); }, 1},
        {"no potions", [](PlayerSaveData& r) { r.remain_potion.clear(); }, 1},
        {"new record", [](PlayerSaveData& r) { r = PlayerSaveData(); }, 7},
        {"other parts empty", [](PlayerSaveData& r) { r.EquipArray.clear(), r.UserID.clear(); }, 0},
    };
    for (const Case& c : cases) {
        PlayerSaveData record = WholeRecord();
        c.damage(record);
        EXPECT_EQ(RecordIntegrity::CountEmptyParts(record), c.count) << c.name;
    }
}

}  // namespace
