// The title notice, the network cover, the analytics bridge and the quit save.

#include <gtest/gtest.h>

#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "platform/fake_http_client.h"
#include "platform/recording_analytics.h"
#include "server/server_link.h"
#include "shell/draw_view_data.h"
#include "shell/sprite_loader.h"
#include "startup/analytics_event_bridge.h"
#include "startup/analytics_hub.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"
#include "tests/support/game_services.h"

namespace {

// Builds the title with the few objects it talks to, in a scene with no scripted answers. The
// tests call the components directly, and most of them run no frame at all, so what they check
// must take effect inside the call.
class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {
        // Made current before any component is added, so that code looking up the current scene
        // while it is being created finds this one.
        scene.MakeCurrent();
        const testsupport::GameServices services = testsupport::GameServices::Add(scene);
        player = services.player;
        // The title's first request goes out through the link and stays unanswered here.
        ServerLink::Create(services.object,
                           {.settings = {}, .client = std::make_shared<platform::FakeHttpClient>()});
        combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
        // Disabled, but still present: the tests read and set its isCombatPause flag without a
        // fight running.
        combat->SetEnabled(false);
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        // The title's first frame shows the loading page and hides the menu windows.
        SpriteLoader::Create(canvas);
        DrawView_Data::Create(canvas);
        init = GameInitialize::Create(canvas);
        cover = DBConnectBlack::Create(canvas);
    }

    // Declared before the pointers, which the constructor fills with components living in this
    // scene; the tests delete none of them.
    engine::Scene scene;
    PlayerData* player = nullptr;
    PlayerCombat* combat = nullptr;
    GameInitialize* init = nullptr;
    DBConnectBlack* cover = nullptr;
};

// Calls SetNotice twice without closing in between. The second call must replace everything,
// including the actions, or a tap would run the code of a notice no longer shown.
TEST_F(StartupTest, ASecondNoticeReplacesTheTextLabelsAndActionsOfTheFirst) {
    std::vector<std::string> ran;
    // The cover is put up first so that the check after the first notice proves SetNotice takes it
    // down; otherwise it would lie over the buttons.
    cover->Black_Show(true);
    init->SetNotice(
        "first", "yes", [&] { ran.push_back("first yes"); }, "no", [&] { ran.push_back("first no"); });
    EXPECT_FALSE(cover->black->activeSelf());
    // An empty exit label does not hide the exit button. It differs from "ok", so both buttons
    // stay shown and both actions can be run.
    init->SetNotice(
        "<color=cyan>second</color>", "ok", [&] { ran.push_back("second ok"); }, "",
        [&] { ran.push_back("second exit"); });

    EXPECT_TRUE(init->_Notice->activeSelf());
    EXPECT_EQ(init->Notice_text->text, "<color=cyan>second</color>");
    EXPECT_EQ(init->Notice_button_confirm_text->text, "ok");
    EXPECT_EQ(init->Notice_button_exit_text->text, "");
    EXPECT_TRUE(init->Notice_button_exit->gameObject()->activeSelf());
    // If the handlers were added rather than replaced, these two clicks would also leave "first
    // yes" and "first no" in the list.
    init->Notice_button_confirm->Click();
    init->Notice_button_exit->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"second ok", "second exit"}));
    // Neither button closes the notice by itself.
    EXPECT_TRUE(init->_Notice->activeSelf());
    // Closing is a separate call, so an action that should end the notice has to make it itself.
    init->Action_NoticeClose();
    EXPECT_FALSE(init->_Notice->activeSelf());
}

// The two labels are what decides the layout. Equal words hide the exit button and move the
// confirm button to x 0; the action run is then the confirm one, so both actions should do the
// same thing.
TEST_F(StartupTest, TwoButtonsOfTheSameWordShowAsOneAndTheNextNoticeGetsBothBack) {
    int quits = 0;
    init->SetNotice("network", "Quit", [&] { ++quits; }, "Quit", [&] { ++quits; });
    EXPECT_TRUE(init->Notice_button_confirm->gameObject()->activeSelf());
    EXPECT_FALSE(init->Notice_button_exit->gameObject()->activeSelf()) << "one Quit, not two";
    EXPECT_EQ(init->Notice_button_confirm->transform().anchoredPosition().x, 0) << "centred alone";
    init->Notice_button_confirm->Click();
    EXPECT_EQ(quits, 1);

    // The same button objects serve every notice, so the hidden button and the moved one must be
    // put back when the labels differ again. Only the layout is checked here, so both actions are
    // left empty.
    init->SetNotice("retry?", "Retry", {}, "Quit", {});
    EXPECT_TRUE(init->Notice_button_exit->gameObject()->activeSelf());
    EXPECT_NE(init->Notice_button_confirm->transform().anchoredPosition().x, 0);
}

TEST_F(StartupTest, TheReviewAnswerIsKeptAndTheStorePageOpens) {
    // The preferences may still hold an answer from an earlier test, which would let the check
    // below pass without GameAppPage writing anything.
    engine::PlayerPrefs::DeleteKey(GameInitialize::kReviewPrefKey);
    std::string opened;
    init->storeWebLink = "https://store.example/idlethrow";
    // Records the address in place of opening a browser.
    init->links.openUrl = [&](const std::string& url) { opened = url; };
    init->SetNotice(
        "review?", "yes", [this] { init->GameAppPage(); }, "later", [this] { init->Action_NoticeClose(); });
    // One click goes through GameAppPage, which must store the answer, open the page and close the
    // notice; the handler itself makes no close call.
    init->Notice_button_confirm->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameInitialize::kReviewPrefKey), "true");
    EXPECT_EQ(opened, "https://store.example/idlethrow");
    EXPECT_FALSE(init->_Notice->activeSelf());
}

TEST_F(StartupTest, EventNamesCarryThePlayerIdAndSendingNeverFailsTheCaller) {
    platform::RecordingAnalytics service;
    auto* bridge = scene.CreateObject("AnalyticsBridge")->AddComponent<AnalyticsEventBridge>();
    bridge->SetService(&service);
    init->_AnalyticsBridge = bridge;
    // No player id is set yet, so the brackets in front of this name are empty. The event must
    // still reach the service, although app is checked only after the frame that follows.
    bridge->Log_EventWithAStringParameter("Tutorial Start");  // before the service reported ready
    scene.Frame(0.025f);
    EXPECT_EQ(bridge->app, &service);
    player->SetUserIds("player-9", "aes");
    bridge->Log_EventWithAStringParameter("Tutorial End");
    bridge->Log_ErrorEventSend("broken");
    // The login event goes out under its bare name, while an error puts its own mark in front of
    // the player id.
    bridge->Log_EventLogin();

    std::vector<std::string> names;
    for (const auto& event : service.Events()) names.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string>{"[]Tutorial Start", "[player-9]Tutorial End",
                                               "[ERROR][player-9]broken", "login"}));
}

// A save is asked for when combat is not paused and the title is hidden. Either condition alone is
// enough to hold it back, as the second and third cases show.
TEST_F(StartupTest, ClosingTheAppSavesOnlyDuringPlay) {
    auto* hub = scene.CreateObject("AnalyticsHub")->AddComponent<AnalyticsHub>();
    const struct {
        bool paused, titleShown, saves;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        combat->isCombatPause = c.paused;
        init->FirstLoginScreen->SetActive(c.titleShown);
        // One hub serves all the cases, and a quit that saves leaves the flag set, so it is
        // cleared for the next case.
        hub->quitFlag = false;
        // The player's counter keeps growing over the cases, so the difference is compared and not
        // the total.
        const int32_t before = player->SaveRequestCount();
        hub->OnApplicationQuit();
        EXPECT_EQ(player->SaveRequestCount() - before, c.saves ? 1 : 0);
        EXPECT_EQ(hub->quitFlag, c.saves);
    }
}

TEST_F(StartupTest, APurchaseReportKeepsTheReceiptOutOfAnalytics) {
    platform::RecordingAnalytics service;
    auto* hub = scene.CreateObject("AnalyticsHub")->AddComponent<AnalyticsHub>();
    hub->SetService(&service);
    // The receipt and the signature both contain the word SECRET, so one search over the parameter
    // values finds either of them.
    hub->Call_ProductTransaction("dia_120", 1.99, "USD", "RECEIPT-SECRET", "SIGNATURE-SECRET");
    // Stops the test unless exactly one event came, since the loop reads the first element.
    ASSERT_EQ(service.Events().size(), 1u);
    for (const auto& parameter : service.Events()[0].parameters) {
        EXPECT_EQ(parameter.value.find("SECRET"), std::string::npos) << parameter.name;
    }
}

TEST_F(StartupTest, TheGatewayPausesCombatAndPlaysTheDissolveReversed) {
    init->PauseCombat();
    EXPECT_TRUE(combat->isCombatPause);
    init->PlaySwipeDissolve();
    EXPECT_TRUE(init->Spt_SwipeImage->reverse);
    EXPECT_TRUE(init->Spt_SwipeImage->isPlaying());
    // The title object itself is the current gateway, so code that goes through ServerGateway
    // reaches the calls tested above.
    EXPECT_EQ(ServerGateway::Current(), init);
}

}  // namespace
