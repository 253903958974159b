/*
 * Runs PlayerData inside a real scene, where it finds the item, etc and dungeon tables as
 * components instead of being handed them. The fixture makes the scene current, adds the table
 * components and then the owner; each test decides whether to call LoadTables, because the tables
 * start empty. This covers Awake, the default load with and without tables, and the growing of a
 * loaded record.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/scene_values.h"
#include "tests/state/state_test_tables.h"

namespace {

// PlayerData and the table holders as scene components, found through Instance().
class PlayerDataSceneTest : public testing::Test {
  protected:
    void SetUp() override {
        scene.MakeCurrent();
        engine::GameObject* holder = scene.CreateObject("Tables");
        items = holder->AddComponent<ItemTable>();
        etc = holder->AddComponent<ETCTable>();
        dungeons = holder->AddComponent<DungeonTable>();
        owner = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
        // Fixed answers for the device id and the server clock make the values copied into the
        // record predictable.
        owner->deviceId = [] { return std::string("device-3"); };
        owner->serverTimeText = [] { return std::string("12/31/2026 23:59:59"); };
    }

    void LoadTables() {
        auto status = TableLoader::LoadDump(FixtureDump(), {*items, *etc, *dungeons, etc->AttendList});
        ASSERT_TRUE(status.Ok()) << status.Error();
    }

    engine::Scene scene;
    ItemTable* items = nullptr;
    ETCTable* etc = nullptr;
    DungeonTable* dungeons = nullptr;
    PlayerData* owner = nullptr;
    std::vector<AttendData> attendance;
};

TEST_F(PlayerDataSceneTest, AwakeReadsTheSceneValues) {
    // Expected values are read from the same scene source again, so the test follows that data
    // when it changes.
    auto values = SceneValues::LoadState();
    ASSERT_TRUE(values.Ok()) << values.Error();
    EXPECT_EQ(owner->defaultData.Default_ATKCOUNT, values.Value().PlayerDefaultData.Default_ATKCOUNT);
    EXPECT_EQ(owner->basicSkin, values.Value().HeroineBasicSkin);
    EXPECT_EQ(PlayerData::Instance(), owner);
}

TEST_F(PlayerDataSceneTest, DefaultLoadUsesTheSceneTablesAndRecomputesAttack) {
    LoadTables();
    owner->DefaultUserDataLoad(true);
    const PlayerSaveData& r = owner->saveData();
    EXPECT_EQ(r.SYSTEM, "device-3");
    EXPECT_EQ(r.DailyReset_DateTime, "12/31/2026 23:59:59");
    EXPECT_EQ(r.EquipCloth, owner->basicSkin);
    EXPECT_EQ(r.EquipArray.size(), 24u);
    // Row 0 is the one row a new player owns, so it alone can be thrown.
    EXPECT_EQ(owner->EnableEquipList, std::vector<int32_t>{0});
    // Row 0 at level 1 adds its attack ability, so the attack values are no longer zero.
    EXPECT_GT(r.dmg_ATK_equip, r.dmg_ATK_default);
    EXPECT_GT(r.dmg_ATK_last, 0u);
    // Compares addresses: the match must be the item table's own row, not a copy of it.
    EXPECT_EQ(DungeonTable::DungeonMatch("EQ_001").get(), items->equip_list[1].get());
    EXPECT_EQ(DungeonTable::DungeonMatch("EQ_013"), nullptr) << "a pet is never a drop";
}

TEST_F(PlayerDataSceneTest, ALoadedRecordGrowsToTheTables) {
    LoadTables();
    PlayerSaveData loaded;
    // Both lists are shorter than the tables. Growing must keep what is there, so the false
    // entrance stays and two true ones follow it, and EquipArray[1] is still 2 among 24 entries.
    loaded.EquipArray = {1, 2};
    loaded.dr_freeEntrance_dungeon = {false};
    owner->SetSaveData(loaded);
    EXPECT_EQ(owner->saveData().EquipArray.size(), 24u);
    EXPECT_EQ(owner->saveData().EquipArray[1], 2);
    EXPECT_EQ(owner->saveData().dr_freeEntrance_dungeon, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(owner->saveData().remain_potion.size(), 3u);
}

TEST_F(PlayerDataSceneTest, DefaultLoadWithoutTablesLeavesTheRecordAndLogs) {
    engine::LogCapture log;
    // 77 is a marker: a load that began to fill the record before checking the tables would
    // overwrite it.
    owner->saveData().stage = 77;
    owner->DefaultUserDataLoad(false);
    EXPECT_EQ(owner->saveData().stage, 77);
    EXPECT_TRUE(log.Contains("tables are not loaded", engine::LogLevel::Error));
}

}  // namespace
