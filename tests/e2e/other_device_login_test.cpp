// The duplicate login check in the assembled game against the in-process local server: once another
// device signs in with the same account, the game's next check shows the other-device box, combat
// stops, and a tap on its confirm button closes the game.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "combat/player_combat.h"
#include "engine/sequence.h"
#include "platform/http_client.h"
#include "server/duple_session_check.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "shell/notice.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr auto kReplyWait = std::chrono::seconds(10);

bool OtherDeviceBoxShows() {
    const Notice* notice = Notice::Instance();
    return notice->Group_Notice->activeInHierarchy() &&
           notice->Btn_Notice_Text->text == std::string(NetConst::TextKey_OtherDeviceLogin);
}

// Runs one check of the game to its end, giving the local server real time to answer.
bool RunCheck(testsupport::GameDriver& game) {
    auto done = std::make_shared<bool>(false);
    DupleSessionCheck* check = DupleSessionCheck::Instance();
    check->StartSequence([](DupleSessionCheck* c, std::shared_ptr<bool> finished) -> engine::Sequence {
        co_await c->CheckRoutine();
        *finished = true;
    }(check, done));
    const auto until = std::chrono::steady_clock::now() + kReplyWait;
    while (!*done && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Run(testsupport::GameDriver::kFrame);
    }
    return *done;
}

TEST(OtherDeviceLogin, ASecondDeviceSigningInClosesTheFirstOnesGameAtItsNextCheck) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game({.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Headless, .seed = 1});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_NE(DupleSessionCheck::Instance(), nullptr);

    // This device's own session: the check passes.
    ASSERT_TRUE(RunCheck(game));
    EXPECT_FALSE(OtherDeviceBoxShows());
    EXPECT_FALSE(PlayerCombat::Instance()->isCombatPause);

    // Another device signs in with the same account.
    ServerLink* link = ServerLink::Instance();
    const auto call = link->client().Post(
        link->BaseUrl() + std::string(NetConst::PHP_PATH_DB_DUPLECONNECTCHECK),
        DupleSessionCheck::MakeForm(PlayerData::Instance()->UserAESID(), "another-device"));
    ASSERT_TRUE(platform::Wait(link->client(), *call, kReplyWait));
    ASSERT_EQ(call->Reply().body, "CreateNewSession");

    ASSERT_TRUE(RunCheck(game));
    ASSERT_TRUE(OtherDeviceBoxShows());
    EXPECT_TRUE(PlayerCombat::Instance()->isCombatPause);
    EXPECT_FALSE(game.world().quitRequested());
    game.TapAt(Notice::Instance()->YES->transform().worldRect().center());
    EXPECT_TRUE(game.world().quitRequested());
}

}  // namespace
