// A new player in the game the window runs, driven only by taps, the back key and time against the
// in-process local server: the title, the guest login, the tutorial, play up to the first boss, the
// exit box; then a second start on the same data folder resumes where she left off.

#include <gtest/gtest.h>

#include "combat/player_combat.h"
#include "server/server_link.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int32_t kFirstBossStage = 5;
constexpr engine::Vector2 kField{460, 620};

testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

TEST(NewPlayer, PlaysToTheFirstBossQuitsWithTheBackKeyAndTheNextStartResumes) {
    testsupport::TestFolder folder;
    PlayerSaveData left;
    {
        testsupport::GameDriver game(Window(folder));
        ASSERT_TRUE(game.ok()) << game.error();
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Spt_AppleLogin_Real"); }, 10));
        EXPECT_TRUE(game.Reaches("Spt_AppleLogin_Real"));
        EXPECT_EQ(ServerLink::Instance()->savesSent(), 0) << "nothing is saved on the title";
        ASSERT_TRUE(game.EnterAsGuest());

        // She taps the field five times a second until the first boss stands there.
        const PlayerData* player = PlayerData::Instance();
        int frames = 0;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (++frames % 8 == 0) game.TapAt(kField);
                return player->saveData().stage >= kFirstBossStage;
            },
            600));
        game.Back();
        ASSERT_TRUE(game.Reaches("Btn_GameExit_OK"));
        game.Tap("Btn_GameExit_OK");
        ASSERT_TRUE(game.RunUntil([&] { return game.world().quitRequested(); }, 20));
        game.world().Shutdown();
        left = player->saveData();
        EXPECT_EQ(ServerLink::Instance()->savesConfirmed(), ServerLink::Instance()->savesSent());
    }

    testsupport::GameDriver again(Window(folder));
    ASSERT_TRUE(again.ok()) << again.error();
    ASSERT_TRUE(again.RunUntil([&] { return again.Shows("Btn_StartLogin"); }, 10))
        << "a returning player gets the start button";
    EXPECT_EQ(ServerLink::Instance()->savesSent(), 0) << "nothing is saved before the record is loaded";
    ASSERT_TRUE(again.EnterAsGuest());
    const PlayerSaveData& loaded = PlayerData::Instance()->saveData();
    EXPECT_EQ(loaded.stage, left.stage);
    EXPECT_EQ(loaded.HigherStage, left.HigherStage);
    EXPECT_GE(loaded.gold, left.gold);
    EXPECT_EQ(loaded.Level_dmg, left.Level_dmg);
    EXPECT_GE(loaded.KillEnemyCount, left.KillEnemyCount) << "play goes on while the entry's requests finish";
    EXPECT_TRUE(loaded.isTutorial);
}

}  // namespace
