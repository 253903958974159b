/*
 * Pins the values a record has before any load or table touches it. They also serve as fallbacks
 * for keys absent from a stored record, so changing one changes how such records read.
 */
#include "state/player_save_data.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerSaveDataTest, NewRecordHasItsCreationValues) {
    const PlayerSaveData r;
    // Thirteen closed entrances until a default load replaces the list with one true entry per
    // dungeon row.
    EXPECT_EQ(r.dr_freeEntrance_dungeon, std::vector<bool>(13, false));
    EXPECT_EQ(r.dr_dailyVideoCount, 20);
    EXPECT_EQ(r.dr_dailyRebirthCount, 10);
    EXPECT_EQ(r.WB_FREE_ENTER, 3);
    // Held as decimal text: 1 followed by 18 zeros.
    EXPECT_EQ(r.WB_NOW_HP, "1000000000000000000");
    EXPECT_EQ(r.WB_DMG_STACK, "0");
    EXPECT_EQ(r.WB_LEVEL, 1);
    EXPECT_EQ(r.GetGold, "0");
    EXPECT_EQ(r.SpentGold, "0");
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(r.version, 1);
    EXPECT_EQ(r.stage, 1);
    EXPECT_EQ(r.ATK_rate, 100.0f);
    EXPECT_EQ(r.Level_dmg, 1);
    EXPECT_EQ(r.Level_totalD, 0);
    EXPECT_TRUE(r.isFirstStart);
    EXPECT_TRUE(r.isUnrank);
    EXPECT_TRUE(r.one_firstPurchase && r.one_comandepackage && r.dr_dailyGift);
    // The sound switches exist from the start, both on.
    EXPECT_TRUE(r.mySettingData.isSFX && r.mySettingData.isBGM);
    EXPECT_TRUE(r.dungeon_CheckList.empty());
    EXPECT_TRUE(r.EquipArray.empty() && r.BuffArray.empty() && r.AchRecord.empty());
}

}  // namespace
