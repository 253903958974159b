/*
 * Builds repeatable test data: the same arguments give the same number or record, so runs can be
 * compared.
 */
#include "bench/state/played_record.h"

#include <string>

#include "state/unit_math.h"

namespace bench {

// The digits run 1, 8, 6, 4, 2, 9 and on, so two groups give 186429. No digit is 0, which keeps
// the length at exactly three a group. `groups` must be at least 1: GMP throws on an empty text.
mpz_class NumberOfGroups(int64_t groups) {
    std::string digits;
    for (int64_t i = 0; i < groups * 3; ++i) digits += static_cast<char>('1' + (i * 7) % 9);
    return mpz_class(digits);
}

PlayerSaveData PlayedRecord(int64_t logLines) {
    PlayerSaveData record;
    record.UserID = "guest-0123456789abcdef";
    record.UserAESID = "MOfLtxzZ0YgS4+5cPylFYw==";
    record.money = NumberOfGroups(20);
    // Taken from `money`, so the two fields agree.
    record.moneyStr = record.money.get_str();
    record.gold = 987654321987654321ull;
    record.stage = 1234;
    record.EquipArray.assign(30, 17);
    record.BuffArray.assign(3, 12.5f);
    record.remain_potion.assign(3, 4);
    record.AchArray.assign(9, 3);
    record.AchRecord.assign(9, 123456);
    record.AchUnitRecord.assign(9, UnitMath::FromULong(123456789012ull));
    record.List_activePet = {13, 14, 16};
    record.dr_freeEntrance_dungeon.assign(5, true);
    record.dungeon_CheckList.assign(5, 2);
    for (int64_t i = 0; i < logLines; ++i)
        record.Log.push_back("[12/30/2026 05:00:00]ProcessPurchase: PASS. Product:item_" + std::to_string(i));
    return record;
}

}  // namespace bench
