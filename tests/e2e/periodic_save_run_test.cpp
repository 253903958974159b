// Ten minutes of the assembled game after a guest's start-up against the in-process local server:
// a save every minute, every save confirmed, and the server keeps the record as it was last sent.

#include <gtest/gtest.h>

#include "platform/http_client.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/user_data_forms.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr float kRunSeconds = 600;

TEST(PeriodicSaveRun, TenMinutesOfPlaySaveEveryMinuteAndTheServerKeepsTheLastRecord) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(
        {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Headless, .seed = 1});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    ServerLink* link = ServerLink::Instance();
    // Baseline taken after entry, so saves sent during start-up are not credited to the ten
    // minutes.
    const int32_t sentAtEntry = link->savesSent();

    game.Run(kRunSeconds);
    // Must come before the counts are compared: a save still out is counted as sent but not yet as
    // confirmed.
    ASSERT_TRUE(link->FinishSaves(game.scene()));

    // A lower bound, since other saves may add to the periodic ones: at one a minute, 600 s needs
    // at least 10.
    EXPECT_GE(link->savesSent() - sentAtEntry, kRunSeconds / NetConst::DefaultSaveInterval);
    EXPECT_EQ(link->savesConfirmed(), link->savesSent());
    const GameInitialize* init = GameInitialize::Instance();
    EXPECT_FALSE(init->_Notice->activeSelf()) << init->Notice_text->text;

    const PlayerData* player = PlayerData::Instance();
    // The record is asked for directly with the player's two ids, so the comparison below uses the
    // server's reply and not the game's own memory.
    platform::Form load = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_LOAD);
    load.push_back({"UserID", player->UserID()});
    load.push_back({"AES_UserID", player->UserAESID()});
    const auto call = ServerLink::PostProcedure(load);
    ASSERT_TRUE(platform::Wait(link->client(), *call, std::chrono::seconds(5)));
    const auto envelope = UserDataForms::ParseSaveJson(call->Reply().body);
    ASSERT_TRUE(envelope.Ok()) << envelope.Error();
    // The game is not run again after FinishSaves; more play here could change stage or gold past
    // the last save and break the equality.
    EXPECT_EQ(envelope.Value().data.stage, player->saveData().stage);
    EXPECT_EQ(envelope.Value().data.gold, player->saveData().gold);
}

}  // namespace
