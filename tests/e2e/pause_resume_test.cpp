// Pause and resume in the game the window runs, against a local server whose clock the test moves:
// the app leaving the foreground stops combat and saves, its return asks the server for the time
// and pays the away reward once; a return keeps a pause that a notice or a dungeon sequence holds,
// and on the title it sends nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "combat/player_combat.h"
#include "server/game_util_server.h"
#include "server/link_settings_reader.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_server.h"

namespace {

constexpr int64_t kTenMinutes = 600;
// The game's clock runs with the frames, which go faster than the wall clock the server keeps: the
// server is moved a minute further than the time away it stands for.
constexpr int64_t kFramesAhead = 60;
constexpr float kLongWait = 600;  // simulated seconds; replies arrive in wall time, well before

// The game on a data folder of its own against a local server that runs `ahead` seconds fast.
class PausedGame : public ::testing::Test {
  protected:
    PausedGame()
        : server_({.tables = testsupport::TestServer::GameTables(),
                   .settings = LinkSettingsReader::Load({}).Value(),
                   .clock =
                       [this] {
                           return std::chrono::system_clock::now() + std::chrono::seconds(ahead_.load());
                       }}),
          game_({.dataDir = folder_.path(),
                 .serverUrl = server_.BaseUrl(),
                 .mode = CommandLine::Mode::Window,
                 .seed = 1}) {}

    void SetUp() override { ASSERT_TRUE(game_.ok()) << game_.error(); }

    PlayerCombat& Combat() { return *PlayerCombat::Instance(); }
    const PlayerSaveData& Record() { return PlayerData::Instance()->saveData(); }
    ServerLink& Link() { return *ServerLink::Instance(); }
    // Plays until no save waits for its reply.
    bool SavesAnswered() {
        return game_.RunUntil([&] { return !PlayerData::Instance()->isSaving(); }, kLongWait);
    }
    // Plays until the away reward shows; false when it does not come.
    bool AwayRewardShows() {
        return game_.RunUntil([&] { return game_.Shows("Group_LostTimePrice"); }, kLongWait);
    }
    // Taps the away reward's OK as a player does: after the reward popups shown over it.
    bool CloseAwayReward() {
        return !game_.Shows("Group_LostTimePrice") || game_.TapWhenFree("Btn_LostTimeOk");
    }

    testsupport::TestFolder folder_;
    std::atomic<int64_t> ahead_{0};
    testsupport::TestServer server_;
    testsupport::GameDriver game_;
};

TEST_F(PausedGame, TenMinutesAwayPayTheAwayRewardOnceAndCombatGoesOn) {
    ASSERT_TRUE(game_.EnterAsGuest());
    game_.Run(3);
    ASSERT_TRUE(SavesAnswered());
    ASSERT_TRUE(CloseAwayReward());
    const std::string savedAt = ServerTime::I()->SaveDateTime;

    game_.world().Pause(true);
    EXPECT_TRUE(Combat().isCombatPause);
    EXPECT_EQ(GameSetting::Instance()->SavePausedTime, savedAt);
    const int32_t kills = Record().KillEnemyCount;
    const int32_t sent = Link().savesSent();
    game_.Run(90);
    EXPECT_EQ(Record().KillEnemyCount, kills) << "no fighting while away";
    EXPECT_EQ(Link().savesSent(), sent) << "no save while away";
    EXPECT_TRUE(Combat().isCombatPause) << "the stage's own sequences do not end the pause";

    ahead_ += kTenMinutes + kFramesAhead;
    const uint64_t gold = Record().gold;
    game_.world().Pause(false);
    EXPECT_FALSE(Combat().isCombatPause);
    ASSERT_TRUE(AwayRewardShows());
    EXPECT_GE(Record().gold, gold + ServerTime::LostTimeGold(Record(), kTenMinutes));
    ASSERT_TRUE(SavesAnswered());
    EXPECT_GT(Link().savesSent(), sent) << "the reward is saved";

    ASSERT_TRUE(CloseAwayReward());
    game_.world().Pause(false);  // a second return notice is no return
    game_.Run(2);
    EXPECT_FALSE(game_.Shows("Group_LostTimePrice")) << "paid once";
    EXPECT_GT(Record().KillEnemyCount, kills) << "fighting again";

    // Four minutes away after that save pay nothing, but the return still saves.
    game_.world().Pause(true);
    ahead_ += 4 * 60;
    const int32_t sentBeforeReturn = Link().savesSent();
    game_.world().Pause(false);
    ASSERT_TRUE(game_.RunUntil([&] { return Link().savesSent() > sentBeforeReturn; }, kLongWait));
    EXPECT_FALSE(game_.Shows("Group_LostTimePrice"));
}

TEST_F(PausedGame, AReturnKeepsThePauseOfANoticeRaisedBeforeOrMeanwhileAndAsksNothing) {
    ASSERT_TRUE(game_.EnterAsGuest());
    ASSERT_TRUE(SavesAnswered());
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "notice before" : "notice meanwhile");
        if (before) GameUtil::ShowNetworkError();
        game_.world().Pause(true);
        if (!before) GameUtil::ShowNetworkError();  // a request of the game failing while it is away
        ahead_ += kTenMinutes;
        const int32_t sent = Link().savesSent();
        game_.world().Pause(false);
        game_.Run(5);
        EXPECT_TRUE(Combat().isCombatPause);
        EXPECT_TRUE(game_.Reaches("Notice_button_confirm"));
        EXPECT_FALSE(game_.Shows("Group_LostTimePrice"));
        EXPECT_EQ(Link().savesSent(), sent);
        GameInitialize::Instance()->Action_NoticeClose();
        Combat().isCombatPause = false;
    }
}

// The player enters the first dungeon for free: its entry sequence holds combat for a while.
void EnterFirstDungeon(testsupport::GameDriver& game) {
    ASSERT_TRUE(game.TapWhenFree("Btn_Group_Dungeon"));
    ASSERT_TRUE(game.TapWhenFree("Btn_Fight"));
    ASSERT_TRUE(game.TapWhenFree("YES"));
    ASSERT_TRUE(PlayerCombat::Instance()->isCombatPause) << "the dungeon's entry holds combat";
}

TEST_F(PausedGame, AReturnWhileADungeonEntryRunsLeavesCombatToTheEntry) {
    ASSERT_TRUE(game_.EnterAsGuest());
    ASSERT_NO_FATAL_FAILURE(EnterFirstDungeon(game_));
    game_.world().Pause(true);
    game_.world().Pause(false);
    EXPECT_TRUE(Combat().isCombatPause) << "the return does not end the entry's pause";
    ASSERT_TRUE(game_.RunUntil([&] { return !Combat().isCombatPause; }, 30)) << "the entry ends it";
    EXPECT_EQ(Combat().combatType, CombatType::Dungeon);
}

TEST_F(PausedGame, ADungeonEntryThatEndsWhileAwayLeavesCombatToTheReturn) {
    ASSERT_TRUE(game_.EnterAsGuest());
    ASSERT_NO_FATAL_FAILURE(EnterFirstDungeon(game_));
    game_.world().Pause(true);
    const int32_t kills = Record().KillEnemyCount;
    game_.Run(30);
    EXPECT_TRUE(Combat().isCombatPause) << "combat waits for the return";
    EXPECT_EQ(Combat().combatType, CombatType::Dungeon);
    EXPECT_EQ(Record().KillEnemyCount, kills);
    game_.world().Pause(false);
    EXPECT_FALSE(Combat().isCombatPause) << "nothing holds it any more";
}

TEST_F(PausedGame, AReturnOnTheTitleLeavesCombatPausedAndSendsNothing) {
    ASSERT_TRUE(game_.RunUntil([&] { return game_.Shows("Spt_AppleLogin_Real"); }, kLongWait));
    game_.world().Pause(true);
    ahead_ += kTenMinutes;
    game_.world().Pause(false);
    game_.Run(5);
    EXPECT_TRUE(Combat().isCombatPause);
    EXPECT_EQ(Link().savesSent(), 0);
    EXPECT_FALSE(game_.Shows("Group_LostTimePrice"));
    ASSERT_TRUE(game_.EnterAsGuest()) << "the title goes on";
}

}  // namespace
