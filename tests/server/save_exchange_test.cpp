// Saves against the local server on a free port: what comes back, and what failures leave behind.

#include <gtest/gtest.h>

#include <chrono>

#include "localserver/fault.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/user_data_forms.h"
#include "shell/localization.h"
#include "state/player_save_json.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

// The envelope the server holds for the scene's player ("NEWUSER" when none).
std::string LoadFromServer(LinkScene& s) {
    // The form for LOAD holds just the four common fields, so both ids are added by hand. They are
    // the player's current ones: a test that calls SetUserIds first asks for another record.
    platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_LOAD);
    form.push_back({"UserID", s.player->UserID()});
    form.push_back({"AES_UserID", s.player->UserAESID()});
    const auto call = s.link->client().Post(GameUtil::MakeServerUrl(NetConst::PHP_PROCEDURE()), form);
    EXPECT_TRUE(platform::Wait(s.link->client(), *call, std::chrono::seconds(5)));
    return call->Reply().body;
}

TEST(SaveExchange, SaveThenLoadGivesTheRecordBackUnchanged) {
    LinkScene s;
    // Ten to the power of 30 does not fit in 64 bits, so the amount has to survive as text.
    s.player->saveData().money = mpz_class("1000000000000000000000000000000");
    s.player->saveData().gold = 123456789012345ULL;
    s.player->saveData().HigherStage = 77;
    ASSERT_TRUE(s.SaveAndWait());
    // Taken after the save, because the save writes moneyStr into the record; text taken earlier
    // could differ from what was sent.
    const std::string sent = PlayerSaveJson::ToText(s.player->saveData());

    const auto envelope = UserDataForms::ParseSaveJson(LoadFromServer(s));
    ASSERT_TRUE(envelope.Ok()) << envelope.Error();
    EXPECT_EQ(PlayerSaveJson::ToText(envelope.Value().data), sent);
    // Checked apart from the text, since money is rebuilt from moneyStr when the envelope is read.
    EXPECT_EQ(envelope.Value().data.money, s.player->saveData().money);
    EXPECT_EQ(envelope.Value().AES_UserID, "aes-player-1");
    EXPECT_EQ(s.link->savesConfirmed(), 1);
}

TEST(SaveExchange, ASecondSaveSetsTheClockFromTheReply) {
    LinkScene s;
    ASSERT_TRUE(s.SaveAndWait());  // the first record: "NewUserDataSave", nothing to read
    EXPECT_FALSE(s.clock->isSet());
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_TRUE(s.clock->isSet());
    EXPECT_EQ(s.clock->MailboxCount, 0);
    EXPECT_EQ(s.clock->dr_dailyVideoLastWatchTime, "ready");
    EXPECT_EQ(s.link->savesConfirmed(), 2);
    EXPECT_TRUE(s.TitleNoticeText().empty());
}

TEST(SaveExchange, IdsHoldingQuotesAndSqlAreStoredAndLoadedAsPlainText) {
    LinkScene s;
    const std::string id = "o'brien\"; DROP TABLE users; --";
    const std::string aes = "x' OR '1'='1";
    s.player->SetUserIds(id, aes);
    // Two saves, so that the ids go through both creating the record and updating the one already
    // stored.
    ASSERT_TRUE(s.SaveAndWait());
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.link->savesConfirmed(), 2);
    const auto envelope = UserDataForms::ParseSaveJson(LoadFromServer(s));
    ASSERT_TRUE(envelope.Ok()) << envelope.Error();
    EXPECT_EQ(envelope.Value().UserID, id);
    EXPECT_EQ(envelope.Value().AES_UserID, aes);

    // An ordinary pair of ids finds nothing, so the record is not handed out to a player with
    // other ids.
    s.player->SetUserIds("someone-else", "aes-someone-else");
    EXPECT_EQ(LoadFromServer(s), NetConst::STATE_NEWUSER);
}

TEST(SaveExchange, AWrongAccessWordIsRefusedAndStoresNothing) {
    LinkScene s;
    // Kept because the settings are shared: the load at the end needs the right word again, or it
    // would be refused instead of answering NEWUSER.
    const std::string rightWord = NetConst::settings.allowedkey;
    NetConst::settings.allowedkey = "WRONGACCESS";
    // The save still comes to an end, so this is true; the refusal shows in the notice and in the
    // count of confirmed saves.
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.TitleNoticeText(), Localization::GetText("UI_NOTICE_010"));
    EXPECT_EQ(s.link->savesConfirmed(), 0);

    NetConst::settings.allowedkey = rightWord;
    EXPECT_EQ(LoadFromServer(s), NetConst::STATE_NEWUSER);
}

// A server that is gone, answers 500 or never answers: the network notice, combat paused, the record
// in memory as it was; and once the server is back the next save goes through.
// A 200 whose body is not a save reply (a refusal word, garbage, an object missing a key) fails the
// save the same way as a broken transport.
TEST(SaveExchange, TransportFailuresAndRepliesThatAreNotSaveRepliesShowTheNetworkNotice) {
    enum class Failure { Stopped, HttpError, Hung, Garbage, Empty, EmptyObject, MissingKey, Refusal };
    for (const Failure failure : {Failure::Stopped, Failure::HttpError, Failure::Hung, Failure::Garbage,
                                  Failure::Empty, Failure::EmptyObject, Failure::MissingKey,
                                  Failure::Refusal}) {
        SCOPED_TRACE(static_cast<int>(failure));
        LinkScene s;
        localserver::LocalServer& server = s.server->server();
        // Read before the server can be stopped, so that it can come back on the port the scene's
        // address already points to.
        const int port = server.Port();
        switch (failure) {
            case Failure::Stopped:
                server.Stop();
                break;
            case Failure::HttpError:
                server.InjectFault("SAVE", localserver::Fault::HttpError());
                break;
            case Failure::Hung:
                // The answer is held back for ten seconds, and the save is expected to end with
                // the network notice instead of waiting for it.
                server.InjectFault("SAVE", localserver::Fault::Delay(std::chrono::seconds(10)));
                break;
            case Failure::Garbage:
                server.InjectFault("SAVE", localserver::Fault::Answer("<html>\x01\xff"));
                break;
            case Failure::Empty:
                server.InjectFault("SAVE", localserver::Fault::Answer(""));
                break;
            case Failure::EmptyObject:
                server.InjectFault("SAVE", localserver::Fault::Answer("{}"));
                break;
            case Failure::MissingKey:
                // A reply with valid values that lacks MailboxCount, the last key to be read, so
                // the failure comes after the other keys were accepted.
                server.InjectFault("SAVE", localserver::Fault::Answer(
                                               R"({"ServerTime":"250101120000","SaveDateTime":"01/01/2025 12:00:00",)"
                                               R"("DailyReset_DateTime":"01/01/2025 00:00:00",)"
                                               R"("dr_dailyVideoLastWatchTime":"ready"})"));
                break;
            case Failure::Refusal:
                server.InjectFault("SAVE", localserver::Fault::Answer("save refused: older than the stored record"));
                break;
        }
        s.player->saveData().gold = 4242;
        // Set beforehand to what the save will write, so that the comparison with the earlier text
        // shows just unwanted changes.
        s.player->saveData().moneyStr = s.player->saveData().money.get_str();  // a save writes it
        const std::string before = PlayerSaveJson::ToText(s.player->saveData());
        ASSERT_TRUE(s.SaveAndWait());

        EXPECT_EQ(s.TitleNoticeText(), Localization::GetText("UI_NOTICE_010"));
        EXPECT_EQ(s.init->GATEWAY_STATE, Localization::GetText("UI_NOTICE_001"));
        EXPECT_TRUE(s.combatPaused());
        EXPECT_TRUE(PlayerSaveJson::ToText(s.player->saveData()) == before);
        EXPECT_EQ(s.link->savesConfirmed(), 0);

        // The other failures leave the server running, and clearing the faults is enough for them.
        if (failure == Failure::Stopped) {
            ASSERT_TRUE(server.Start(port)) << server.Error();
        }
        server.ClearFaults();
        ASSERT_TRUE(s.SaveAndWait());
        EXPECT_EQ(s.link->savesConfirmed(), 1);
        // Both attempts count as sent, but just the second as confirmed.
        EXPECT_EQ(s.link->savesSent(), 2);
    }
}

TEST(SaveExchange, SavesAskedForDuringOneInFlightMakeExactlyOneMoreRequest) {
    auto fake = std::make_shared<platform::FakeHttpClient>();
    // Holds the reply back, so the first save stays in flight until Release is called.
    fake->On({.field = "FTYPE", .value = "SAVE"}).Hold();
    LinkScene s(fake);
    s.player->Save();
    s.RunFrames(2);
    // Gold changes between the two requests, so the value that goes out tells which state of the
    // record was sent.
    s.player->saveData().gold = 1;
    s.player->Save();
    s.player->saveData().gold = 2;
    s.player->Save();
    s.RunFrames(2);
    ASSERT_EQ(fake->Requests().size(), 1u);

    // Has to be set before the release: the follow-up save goes out once the first has ended, and
    // under the old rule it would be held as well.
    fake->On({.field = "FTYPE", .value = "SAVE"}).Reply("NewUserDataSave");
    fake->Release({.ok = true, .status = 200, .body = "NewUserDataSave"});
    ASSERT_TRUE(s.RunUntil([&] { return !s.player->isSaving(); }));
    // A few more frames, so that a third request would have had time to appear.
    s.RunFrames(4);
    ASSERT_EQ(fake->Requests().size(), 2u);
    // The later save carries the record as it was when it went out.
    const auto envelope = UserDataForms::ParseSaveJson(*fake->Requests()[1].Field("USERDATA"));
    ASSERT_TRUE(envelope.Ok()) << envelope.Error();
    EXPECT_EQ(envelope.Value().data.gold, 2u);
    EXPECT_EQ(s.link->savesSent(), 2);
    EXPECT_EQ(s.link->savesConfirmed(), 2);
}

TEST(SaveExchange, PeriodicSavesComeEverySixtySecondsOnlyOnceTheIntervalIsSet) {
    auto fake = std::make_shared<platform::FakeHttpClient>();
    fake->On({.field = "FTYPE", .value = "SAVE"}).Reply("NewUserDataSave");
    LinkScene s(fake);
    // The scene runs 40 frames for a second of game time, so a minute is 2400 frames.
    const int framesPerMinute = 60 * 40;
    // Two minutes pass with SaveInterval still unset, and no save goes out.
    s.RunFrames(framesPerMinute * 2);
    EXPECT_TRUE(fake->Requests().empty());

    s.player->SaveInterval = NetConst::DefaultSaveInterval;
    s.RunFrames(framesPerMinute * 10);
    EXPECT_EQ(fake->Requests().size(), 10u);

    // While the app is in the background nothing is posted, and the countdown still restarts.
    bool paused = true;
    // The callback refers to the local flag, so changing the flag takes effect without setting the
    // callback again.
    s.player->isPaused = [&] { return paused; };
    s.RunFrames(framesPerMinute);
    EXPECT_EQ(fake->Requests().size(), 10u);
    paused = false;
    // One frame short of a minute. The countdown started afresh when it ran out in the background,
    // so the save that was skipped is not made up on return; the next comes with frame 2400.
    s.RunFrames(framesPerMinute - 1);
    EXPECT_EQ(fake->Requests().size(), 10u);
    s.RunFrames(1);
    EXPECT_EQ(fake->Requests().size(), 11u);
}

}  // namespace
}  // namespace linktest
