/*
 * Checks how ExtendToTables grows the lists of a player record to the row counts of loaded tables.
 * The fixture loads a table dump before each test, and Extend passes the item, etc and dungeon
 * tables on. One test covers lists that are too short, the other lists that already reach or
 * exceed their table.
 */
#include "state/record_list_extension.h"

#include <gtest/gtest.h>

#include "tests/state/state_test_tables.h"

namespace {

class RecordListExtensionTest : public testing::Test {
  protected:
    // A failed load is a fatal failure in SetUp, so the test body does not run on partly filled
    // tables.
    void SetUp() override {
        auto status = TableLoader::LoadDump(FixtureDump(), tables.Targets());
        ASSERT_TRUE(status.Ok()) << status.Error();
    }

    void Extend(PlayerSaveData& r) {
        RecordListExtension::ExtendToTables(r, tables.items, tables.etc, tables.dungeons);
    }

    LoadedTables tables;
};

TEST_F(RecordListExtensionTest, ShortListsGrowWithNewRowDefaultsAndKeepTheirEntries) {
    PlayerSaveData r;
    r.EquipArray = {2, 0, 7};
    r.BuffArray = {12.5f};
    r.remain_potion = {9};
    r.AchArray = {4};
    r.AchRecord = {1, 2};
    r.AchUnitRecord.clear();
    r.dr_freeEntrance_dungeon = {false};
    r.dungeon_CheckList = {1};
    Extend(r);

    // The three owned levels keep their indexes and 21 zeros follow, one for each remaining item
    // row.
    std::vector<int32_t> equip(24, 0);
    equip[0] = 2;
    equip[2] = 7;
    EXPECT_EQ(r.EquipArray, equip);
    EXPECT_EQ(r.BuffArray, (std::vector<float>{12.5f, 0, 0}));
    EXPECT_EQ(r.remain_potion, (std::vector<int32_t>{9, 0, 0}));
    EXPECT_EQ(r.AchArray, (std::vector<int32_t>{4, 0, 0}));
    EXPECT_EQ(r.AchRecord, (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(r.AchUnitRecord.size(), 9u);
    // An added big counter is a zero with one step of 0, not an empty step list.
    EXPECT_EQ(r.AchUnitRecord[0].step, std::vector<int32_t>{0});
    // A new dungeon's free entry is open and it is not yet unlocked.
    EXPECT_EQ(r.dr_freeEntrance_dungeon, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(r.dungeon_CheckList, (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(RecordListExtensionTest, ListsAtOrBeyondTableSizeAreLeftAlone) {
    PlayerSaveData r;
    r.EquipArray.assign(30, 4);  // longer than the 24 rows: nothing is cut
    r.BuffArray = {1, 2, 3};
    r.dr_freeEntrance_dungeon.assign(13, false);  // a new record's 13 entries against 3 dungeons
    r.dungeon_CheckList = {1};                    // one list short, the other long
    // Each list is measured on its own: dungeon_CheckList grows from 1 to 3 although the other
    // dungeon list already has 13 entries.
    Extend(r);
    EXPECT_EQ(r.EquipArray, std::vector<int32_t>(30, 4));
    EXPECT_EQ(r.BuffArray, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(r.dr_freeEntrance_dungeon, std::vector<bool>(13, false));
    EXPECT_EQ(r.dungeon_CheckList, (std::vector<int32_t>{1, 0, 0}));
}

}  // namespace
