/*
 * Tests PlayerData's record rules without a scene: ApplyDefaultUserData and FindEnableEquipList
 * are static and get the record, sources and tables as arguments. The fixture loads the table dump
 * and fills the sources with distinct values, so a mixed-up field shows. The last test alone
 * creates a PlayerData component, to check its starting state, ids and save counter.
 */
#include "state/player_data.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "tests/state/state_test_tables.h"

namespace {

class PlayerDataTest : public testing::Test {
  protected:
    void SetUp() override {
        auto status = TableLoader::LoadDump(FixtureDump(), tables.Targets());
        ASSERT_TRUE(status.Ok()) << status.Error();
        sources.defaults.Default_StageLevel = 3;
        sources.defaults.Default_ATK_cri = 5.5f;
        sources.defaults.Default_ATK_crid = 150.0f;
        // Differs from 100 on purpose: the default load must write 100 to ATK_rate and ignore this
        // value.
        sources.defaults.Default_ATK_rate = 250.0f;
        sources.defaults.Default_Dia = 100;
        sources.defaults.Default_Soul = 7;
        sources.defaults.Default_PotionRed = 3;
        sources.defaults.Default_PotionGreen = 4;
        sources.defaults.Default_Orange = 5;
        sources.deviceId = "device-9";
        sources.serverTimeText = "01/02/2026 03:04:05";
        sources.basicSkin = "basic";
    }

    PlayerData::Tables Tables() const { return {tables.items, tables.etc, tables.dungeons}; }

    LoadedTables tables;
    PlayerData::NewPlayerSources sources;
};

TEST_F(PlayerDataTest, DefaultLoadMakesANewPlayersRecord) {
    // The record is filled with leftovers first, which shows that the load resets old progress and
    // doesn't just rely on a fresh record's values. isTutorial is the exception and has to
    // survive.
    PlayerSaveData r;
    r.gold = 500;
    r.Level_dmg = 40;
    r.List_activePet = {13};
    r.isTutorial = true;
    PlayerData::ApplyDefaultUserData(r, false, sources, Tables());

    EXPECT_EQ(r.SYSTEM, "device-9");
    EXPECT_EQ(r.stage, 3);
    EXPECT_EQ(r.ATK_cri, 5.5f);
    EXPECT_EQ(r.ATK_crid, 150.0f);
    EXPECT_EQ(r.ATK_rate, 100.0f) << "whatever Default_ATK_rate holds";
    EXPECT_EQ(r.gold, 0u);
    EXPECT_EQ(r.dia, 100);
    EXPECT_EQ(r.soul, 7);
    EXPECT_EQ(r.Level_dmg, 1);
    EXPECT_TRUE(r.List_activePet.empty());
    EXPECT_EQ(r.DailyReset_DateTime, "01/02/2026 03:04:05");
    EXPECT_EQ(r.EquipCloth, "basic");
    EXPECT_FALSE(r.isFirstStart);
    EXPECT_TRUE(r.isTutorial) << "not part of the default load";
    EXPECT_EQ(r.dr_dailyVideoLastWatchTime, "ready");
    EXPECT_EQ(r.dr_dailyRebirthTime, "ready");

    // Per-row lists are sized from the tables.
    EXPECT_EQ(r.BuffArray, std::vector<float>(3, 0.0f));
    // The three potion counts come from the sources in the order red, green, orange.
    EXPECT_EQ(r.remain_potion, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(r.AchArray, std::vector<int32_t>(3, 0));
    EXPECT_EQ(r.AchRecord, std::vector<int32_t>(9, 0));
    ASSERT_EQ(r.AchUnitRecord.size(), 9u);
    // A zero amount is stored as one group holding 0, not as an empty list; an empty list would be
    // written as an empty text instead of "0".
    EXPECT_EQ(r.AchUnitRecord[8].step, std::vector<int32_t>{0});
    EXPECT_EQ(r.dr_freeEntrance_dungeon, std::vector<bool>(3, true));
    EXPECT_EQ(r.dungeon_CheckList, std::vector<int32_t>(3, 0)) << "every dungeon starts not yet announced";
    // Exactly one owned row: row 0 at level 1.
    std::vector<int32_t> owned(24, 0);
    owned[0] = 1;
    EXPECT_EQ(r.EquipArray, owned);
}

TEST_F(PlayerDataTest, DefaultLoadClearsIdsOnlyWhenAsked) {
    // Both ids are cleared or kept together, so a reset can keep the account it belongs to.
    for (bool clearIds : {false, true}) {
        PlayerSaveData r;
        r.UserID = "G1";
        r.UserAESID = "aes";
        PlayerData::ApplyDefaultUserData(r, clearIds, sources, Tables());
        EXPECT_EQ(r.UserID, clearIds ? "" : "G1");
        EXPECT_EQ(r.UserAESID, clearIds ? "" : "aes");
    }
}

TEST_F(PlayerDataTest, DefaultLoadKeepsRealPurchasesAndReopensOffers) {
    struct Case {
        bool commandPackageOnSale;
        int32_t rebirths;
    };
    // The flag is true while the package is still on sale. An owner of the package, with the flag
    // false, gets 30 daily rebirths, any other player 15.
    for (const Case& c : {Case{true, 15}, Case{false, 30}}) {
        PlayerSaveData r;
        r.one_comandepackage = c.commandPackageOnSale;
        r.one_firstPurchase = false;
        r.one_fastgrowth = false;
        r.one_autocombat = false;
        r.dr_combatpackage = false;
        r.dr_dailyVideoCount = 0;
        PlayerData::ApplyDefaultUserData(r, false, sources, Tables());
        EXPECT_EQ(r.dr_dailyRebirthCount, c.rebirths);
        EXPECT_EQ(r.one_comandepackage, c.commandPackageOnSale);
        // The first-purchase flag stays used up after a reset, whereas the three offers checked
        // next are switched back to true.
        EXPECT_FALSE(r.one_firstPurchase);
        EXPECT_TRUE(r.one_fastgrowth && r.one_autocombat && r.dr_combatpackage);
        EXPECT_EQ(r.dr_dailyVideoCount, 20);
    }
}

TEST_F(PlayerDataTest, EnableEquipListHoldsOwnedThrowableRowsOnly) {
    PlayerSaveData r;
    r.EquipArray.assign(24, 0);
    // 0 normal, 1 legend, 2 relic, 13 pet, 21 costume: only the first two are thrown.
    for (int32_t row : {0, 1, 2, 13, 21}) r.EquipArray[static_cast<size_t>(row)] = 3;
    r.EquipArray[4] = 0;
    EXPECT_EQ(PlayerData::FindEnableEquipList(r, tables.items), (std::vector<int32_t>{0, 1}));

    // Entries beyond the table are kept in the record but name no row.
    r.EquipArray.resize(30, 5);
    EXPECT_EQ(PlayerData::FindEnableEquipList(r, tables.items), (std::vector<int32_t>{0, 1}));
    // A new record has an empty EquipArray, so the search must also cope with a list shorter than
    // the table.
    EXPECT_TRUE(PlayerData::FindEnableEquipList(PlayerSaveData{}, tables.items).empty());
}

TEST_F(PlayerDataTest, OwnerStartsWithoutPeriodicSaveAndCountsSaveRequests) {
    engine::Scene scene;
    PlayerData& owner = *scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    // Periodic saving starts switched off by means of a huge interval, not a separate flag.
    EXPECT_GE(owner.SaveInterval, 1e10f);
    EXPECT_TRUE(owner.EnableEquipList.empty());
    owner.SetUserIds("G7", "aes7");
    EXPECT_EQ(owner.UserID(), "G7");
    EXPECT_EQ(owner.saveData().UserAESID, "aes7");
    owner.Save();
    owner.Save();
    // Requests are counted one by one; two in a row are not merged.
    EXPECT_EQ(owner.SaveRequestCount(), 2);
}

}  // namespace
