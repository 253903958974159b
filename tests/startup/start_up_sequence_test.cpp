// The road from the title to play against a scripted server: the requests in order, the stops of the
// version check, the table download's failure and retry, a new player against a stored record, and
// entering with a damaged record or an unseen tutorial.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/json.h"
#include "platform/short_hash.h"
#include "server/net_const.h"
#include "shell/localization.h"
#include "state/aes_text.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "tests/startup/startup_scene.h"

namespace startuptest {
namespace {

using Operations = std::vector<std::string>;

// A returning player's record: the new player's defaults with some progress.
PlayerSaveData StoredRecord(StartupScene& world) {
    // The tutorial counts as seen, so the talk box does not hold the entry. The stage and gold
    // values let a test tell this record from a fresh one, and a test below expects EN as the
    // language preference after entry.
    PlayerSaveData record = world.NewPlayerRecord();
    record.stage = 42;
    record.HigherStage = 42;
    record.gold = 123456;
    record.isTutorial = true;
    record.LocalCode = "EN";
    return record;
}

// Runs the same guest login for an unknown player and a known one. The only difference in the
// requests is the SAVE that follows LOAD for the new player, whose record is sent before play goes
// on.
TEST(StartUpSequence, AGuestReachesPlayThroughTheServerInOrder) {
    struct Case {
        const char* name;
        bool newPlayer;
        Operations expected;
    };
    const Case cases[] = {
        {"new player", true, {"TimeCheck", "VersionCheck", "LOADDB", "LOAD", "SAVE"}},
        {"stored record", false, {"TimeCheck", "VersionCheck", "LOADDB", "LOAD"}},
    };
    // Each case builds its own scene, so the request list and the preferences start empty again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupScene world;
        // The constructor has already scripted LOAD with the new-player answer. The test relies on
        // this later rule taking precedence over it.
        if (!c.newPlayer) world.On("LOAD").Reply(StartupScene::SavedEnvelope(StoredRecord(world)));
        world.init->autoLogin = GameInitialize::kLoginGuest;
        ASSERT_TRUE(world.RunTappingUntilEntered()) << world.TitleNoticeText() << world.MessageText();

        // Play saves from here on (the away reward, the periodic save).
        const Operations seen = world.Operations();
        // Guards the iterator arithmetic below, which would run past the end of a shorter list.
        ASSERT_GE(seen.size(), c.expected.size());
        EXPECT_EQ(Operations(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(c.expected.size())),
                  c.expected);
        // For the stored record four requests are expected, so everything from index 4 on must be
        // a SAVE. A second LOAD or table download would fail here.
        for (std::size_t i = c.expected.size(); i < seen.size(); ++i) EXPECT_EQ(seen[i], "SAVE") << i;
        EXPECT_FALSE(world.init->FirstLoginScreen->activeSelf());
        EXPECT_FALSE(world.combat->isCombatPause);
        EXPECT_FLOAT_EQ(world.init->Load_fillamount, GameInitialize::kBarMainScreen);
        EXPECT_FLOAT_EQ(world.init->Load_fillbar->fillAmount, 1);
        EXPECT_EQ(world.player->SaveInterval, NetConst::DefaultSaveInterval);
        EXPECT_EQ(engine::PlayerPrefs::GetString(NetConst::TextKey_LoginType), "Guest");

        // The guest is the device: its id, and that id's cipher, key every request that names the player.
        const auto cipher = AesText::Encrypt(kDeviceId, NetConst::AESKEY());
        ASSERT_TRUE(cipher.Ok());
        const platform::FakeRequest* load = world.FindRequest("LOAD");
        ASSERT_NE(load, nullptr);
        ASSERT_NE(load->Field("UserID"), nullptr);
        EXPECT_EQ(*load->Field("UserID"), kDeviceId);
        ASSERT_NE(load->Field("AES_UserID"), nullptr);
        EXPECT_EQ(*load->Field("AES_UserID"), cipher.Value());
        const platform::FakeRequest* tables = world.FindRequest("LOADDB");
        ASSERT_NE(tables, nullptr);
        // The request names the tables by number: PATH_0 holds the first entry of TableNames,
        // PATH_1 the second, and so on in the same order.
        for (std::size_t i = 0; i < NetConst::TableNames.size(); ++i) {
            const std::string* path = tables->Field("PATH_" + std::to_string(i));
            ASSERT_NE(path, nullptr) << i;
            EXPECT_EQ(*path, NetConst::TableNames[i]);
        }
    }
}

// Each of these replies must end the road at the title: a notice shows, the pause stays on and
// nothing more is requested, even though an automatic guest login is waiting.
TEST(StartUpSequence, AStateWordAtTheVersionCheckStopsTheTitle) {
    struct Case {
        std::string reply;
    };
    // The second reply carries a time after the bar, so the state word has to be recognised with
    // more text behind it.
    const Case cases[] = {{std::string(NetConst::STATE_UdateReqire)},
                          {std::string(NetConst::STATE_SERVERFIX) + "|2026-12-31 06:00"},
                          {std::string(NetConst::TextKey_AREADYBANUSER)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        StartupScene world;
        world.On("VersionCheck").Reply(c.reply);
        world.init->autoLogin = GameInitialize::kLoginGuest;
        // Past the timed start too: a late verdict must still leave the login hidden.
        world.RunFrames(200);

        // No LOADDB follows, so the verdict stops the login before anything is downloaded.
        EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));
        EXPECT_FALSE(world.TitleNoticeText().empty());
        EXPECT_TRUE(world.init->FirstLoginScreen->activeSelf());
        EXPECT_TRUE(world.combat->isCombatPause);
        EXPECT_FALSE(world.init->isEntered());
        for (const engine::GameObject* widget :
             {world.init->Spt_Icon_Real, world.init->Spt_GoogleLogin_Real, world.init->Spt_AppleLogin_Real,
              world.init->Spt_Icon_Fake, world.init->Spt_GoogleLogin_Fake, world.init->Spt_AppleLogin_Fake}) {
            EXPECT_FALSE(widget->activeSelf()) << widget->name();
        }
    }
}

// The live buttons need two things, the timed start and a good verdict, which can arrive in either
// order. The loop runs both orders and expects the same end state.
TEST(StartUpSequence, TheLiveLoginButtonsShowOnceTheTimedStartAndTheVerdictHaveBoth) {
    // 140 frames are past the timed start (3 s); a held verdict arrives only after it.
    for (const bool verdictLate : {false, true}) {
        SCOPED_TRACE(verdictLate ? "verdict after the timed start" : "verdict first");
        StartupScene world;
        // The request is sent but stays unanswered until Release below.
        if (verdictLate) world.On("VersionCheck").Hold();
        world.RunFrames(10);
        // After 10 frames neither order may show the live button yet.
        EXPECT_TRUE(world.init->Spt_GoogleLogin_Fake->activeSelf());
        EXPECT_FALSE(world.init->Spt_GoogleLogin_Real->activeSelf());
        world.RunFrames(130);
        // Frame 140 in total. With the verdict already in, the button is live; with it held back,
        // the time alone must not be enough.
        EXPECT_EQ(world.init->Spt_GoogleLogin_Real->activeSelf(), !verdictLate);
        if (verdictLate) {
            world.client->Release({.ok = true, .status = 200, .body = "VersionOK"});
            // Gives the released reply a moment to reach the title, which then swaps the buttons.
            world.RunFrames(2);
        }
        EXPECT_TRUE(world.init->Spt_GoogleLogin_Real->activeSelf());
        EXPECT_TRUE(world.init->Spt_AppleLogin_Real->activeSelf());
        EXPECT_FALSE(world.init->Spt_GoogleLogin_Fake->activeSelf());
    }
}

TEST(StartUpSequence, AnUpdateHintLetsTheTitleGoOn) {
    StartupScene world;
    // Unlike STATE_UdateReqire in the test above, this word only shows a panel. The login goes on
    // to play with the panel still active.
    world.On("VersionCheck").Reply(std::string(NetConst::STATE_PASS_UdateReqire));
    world.init->autoLogin = GameInitialize::kLoginGuest;
    ASSERT_TRUE(world.RunTappingUntilEntered());
    EXPECT_TRUE(world.init->STATE_PASS_UdateReqire->activeSelf());
}

// The requests form a chain in which each step waits for a usable answer to the one before.
// Without a readable time, VersionCheck is never sent, so one request is all there is after 40
// frames.
TEST(StartUpSequence, ATimeReplyThatIsNoTimeEndsBeforeTheVersionCheck) {
    StartupScene world;
    world.On("TimeCheck").Reply("not a time");
    world.RunFrames(40);
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck"}));
}

TEST(StartUpSequence, ANetworkFailureAtTheVersionCheckShowsTheNetworkNotice) {
    StartupScene world;
    // Fail gives a transport error in place of a reply body, so this covers a lost connection and
    // not a refusing state word.
    world.On("VersionCheck").Fail("connection refused");
    world.RunFrames(40);
    EXPECT_FALSE(world.TitleNoticeText().empty());
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));
}

TEST(StartUpSequence, AnUnreadableTableDumpOffersARetryThatLogsInAgain) {
    StartupScene world;
    // A dump without its attendance table fails after the other tables were read.
    platform::Json partial = platform::ParseJson(world.tablesDump).Value();
    partial.erase("ATTEND");
    // Times(1) uses this rule up with the first download. The retry then gets the complete dump
    // that the constructor scripted.
    world.On("LOADDB").Reply(platform::DumpJson(partial)).Times(1);
    world.init->autoLogin = GameInitialize::kLoginGuest;
    // Waits without tapping, so that the notice is seen before any input could act on it.
    ASSERT_TRUE(world.RunUntil([&] { return !world.TitleNoticeText().empty(); }));
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck", "LOADDB"}));
    EXPECT_FALSE(world.init->isEntered());

    // The retry button: the same login again, which downloads the tables again.
    world.init->Notice_button_confirm->Click();
    ASSERT_TRUE(world.RunTappingUntilEntered());
    // LOADDB appears twice but TimeCheck and VersionCheck only once: the retry starts again at the
    // login, not at the beginning of the chain.
    const Operations expected{"TimeCheck", "VersionCheck", "LOADDB", "LOADDB", "LOAD", "SAVE"};
    const Operations seen = world.Operations();
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(Operations(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    EXPECT_FALSE(world.init->_Notice->activeSelf());
}

TEST(StartUpSequence, ANewPlayerStartsWithTheTwoStartingItemsAndSavesThemFirst) {
    StartupScene world;
    world.init->autoLogin = GameInitialize::kLoginGuest;
    ASSERT_TRUE(world.RunTappingUntilEntered());

    const PlayerSaveData& record = world.player->saveData();
    // Row 20 is looked at below, so the list needs at least 21 entries.
    ASSERT_GT(record.EquipArray.size(), 20u);
    for (std::size_t row = 0; row < record.EquipArray.size(); ++row) {
        // The condition groups as (row == 0 || row == 20) ? 1 : 0, so rows 0 and 20 must hold one
        // item and every other row none.
        const int32_t expected = row == 0 || row == 20 ? 1 : 0;
        EXPECT_EQ(record.EquipArray[row], expected) << "row " << row;
    }
    EXPECT_TRUE(record.isTutorial) << "set at entry";
    // FindRequest returns the earliest match, so this is the record as first sent, not a later
    // periodic save.
    const platform::FakeRequest* save = world.FindRequest("SAVE");
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->Field("USERDATA"), nullptr);
    // USERDATA is JSON carried as text inside a form field. The record sits under "data", the same
    // key that SavedEnvelope uses for a loaded record.
    const auto sent = platform::ParseJson(*save->Field("USERDATA"));
    ASSERT_TRUE(sent.Ok());
    EXPECT_EQ(sent.Value()["data"]["EquipArray"][20], 1);
    EXPECT_FALSE(world.clock->SaveDateTime.empty());
}

// Checks that the values of a loaded record replace the defaults, and that its save time is
// converted on the way in.
TEST(StartUpSequence, AStoredRecordIsTakenOverWithTheSaveTimeInServerForm) {
    StartupScene world;
    const PlayerSaveData stored = StoredRecord(world);
    world.On("LOAD").Reply(StartupScene::SavedEnvelope(stored));
    world.init->autoLogin = GameInitialize::kLoginGuest;
    ASSERT_TRUE(world.RunTappingUntilEntered());

    EXPECT_EQ(world.player->saveData().stage, 42);
    EXPECT_EQ(world.player->saveData().HigherStage, 42);
    // The envelope's save time is 17:30 and the scene's calendar stands at 18:00. Half an hour
    // away may earn gold, so the amount cannot be compared for equality.
    EXPECT_GE(world.player->saveData().gold, 123456u) << "the away reward only adds";
    EXPECT_EQ(world.player->UserID(), kDeviceId);
    // The envelope says "12/30/2026 17:30:00". The clock keeps two digits each for year, month,
    // day, hour, minute and second: 26 12 30 17 30 00.
    EXPECT_EQ(world.clock->SaveDateTime, "261230173000");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey), "EN");
}

TEST(StartUpSequence, AnUnreadableUserReplyStopsWithAMessage) {
    // The first reply has a trailing space and must not pass for the new-player answer. The second
    // is valid JSON but holds no record.
    for (const std::string& reply : {std::string("NEWUSER "), std::string("{\"no\":\"data\"}")}) {
        SCOPED_TRACE(reply);
        StartupScene world;
        world.On("LOAD").Reply(reply);
        world.init->autoLogin = GameInitialize::kLoginGuest;
        ASSERT_TRUE(world.RunUntil([&] { return !world.MessageText().empty(); }));
        EXPECT_EQ(world.MessageText(), Localization::GetText("UI_NOTICE_010"));
        world.RunFrames(200);
        EXPECT_FALSE(world.init->isEntered());
        // LOAD being the last request means no SAVE went out, so a reply that could not be read
        // does not lead to a default record being stored over the player's own.
        EXPECT_EQ(world.Operations().back(), "LOAD");
    }
}

TEST(StartUpSequence, ADamagedRecordOffersRecoveryAndNeverPlays) {
    // The per-row lists are grown to the tables as the record loads, so the times are what can be lost.
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing. Each one
        // clears a single time in an otherwise complete record.
        void (*damage)(PlayerSaveData&);
    };
    const Case cases[] = {
        {"no daily reset time", [](PlayerSaveData& record) { record.DailyReset_DateTime.clear(); }},
        {"no rewarded video time", [](PlayerSaveData& record) { record.dr_dailyVideoLastWatchTime.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupScene world;
        PlayerSaveData stored = StoredRecord(world);
        c.damage(stored);
        world.On("LOAD").Reply(StartupScene::SavedEnvelope(stored));
        world.init->autoLogin = GameInitialize::kLoginGuest;
        ASSERT_TRUE(world.RunUntil([&] { return !world.MessageText().empty(); }));
        EXPECT_EQ(world.MessageText(), Localization::GetText("UI_ETC_127"));
        // Leaves a login that wrongly carried on plenty of frames to enter, so the checks below do
        // not pass merely because they ran too early.
        world.RunFrames(400);
        EXPECT_FALSE(world.init->isEntered());
        EXPECT_TRUE(world.combat->isCombatPause);
        EXPECT_TRUE(world.init->FirstLoginScreen->activeSelf());
    }
}

// Whether the talk plays depends on the record's isTutorial flag and not on the player being new,
// so a stored record without the flag gets it too. The flag is set in all cases once play is
// entered.
TEST(StartUpSequence, TheTutorialPlaysForEveryRecordThatHasNotSeenIt) {
    struct Case {
        const char* name;
        bool newPlayer;
        bool seen;
        bool talks;
    };
    const Case cases[] = {
        {"new player", true, false, true},
        {"stored record, not seen", false, false, true},
        {"stored record, seen", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupScene world;
        if (!c.newPlayer) {
            PlayerSaveData stored = StoredRecord(world);
            stored.isTutorial = c.seen;
            world.On("LOAD").Reply(StartupScene::SavedEnvelope(stored));
        }
        world.init->autoLogin = GameInitialize::kLoginGuest;
        // Without taps the talk box holds the entry at its first line.
        const bool talked = world.RunUntil([&] {
            return world.dialog->isCoPlay || world.init->isEntered();
        }) && world.dialog->isCoPlay;
        EXPECT_EQ(talked, c.talks);
        if (c.talks) {
            world.RunFrames(200);
            EXPECT_FALSE(world.init->isEntered());
            EXPECT_TRUE(world.combat->isCombatPause);
        }
        // Taps carry the talk to its end. If the scene has already entered, this returns true
        // without running a frame.
        ASSERT_TRUE(world.RunTappingUntilEntered());
        EXPECT_TRUE(world.player->saveData().isTutorial);
    }
}

// A platform account the test controls: each sign-in request (counted from 1) answers as scripted.
struct ScriptedSignIn {
    std::function<bool(int)> answer = [](int) { return true; };
    int calls = 0;
    bool signedIn = false;

    // The callbacks capture this, so the object has to stay in place for as long as the title may
    // call them.
    GameInitialize::SignInService Service() {
        return {.authenticate =
                    [this](std::function<void(bool)> done) {
                        // The counter goes up before the answer is asked for, so the first sign-in
                        // is call 1.
                        const bool accepted = answer(++calls);
                        // A refusal does not undo an earlier acceptance; only signOut clears the
                        // flag.
                        signedIn = signedIn || accepted;
                        // The answer is given inside the request itself, after signedIn is set, so
                        // a callback that asks isAuthenticated already sees the new state.
                        done(accepted);
                    },
                .isAuthenticated = [this] { return signedIn; },
                .userId = [this] { return signedIn ? std::string("platform-5") : std::string(); },
                .userName = [] { return std::string("Mina"); },
                .signOut = [this] { signedIn = false; }};
    }
};

TEST(StartUpSequence, APlatformLoginUsesTheAccountIdAndItsCipher) {
    StartupScene world;
    ScriptedSignIn account;
    // Set before the first frame runs, so the service is in place when the automatic login asks
    // for it.
    world.init->links.signIn = account.Service();
    world.init->autoLogin = GameInitialize::kLoginGoogle;
    ASSERT_TRUE(world.RunTappingUntilEntered());
    // The id comes from the account here, where a guest login takes the device id.
    EXPECT_EQ(world.player->UserID(), "platform-5");
    const auto cipher = AesText::Encrypt("platform-5", NetConst::AESKEY());
    ASSERT_TRUE(cipher.Ok());
    EXPECT_EQ(world.player->UserAESID(), cipher.Value());
    EXPECT_EQ(world.init->platformUserName, "Mina");
    EXPECT_EQ(engine::PlayerPrefs::GetString(NetConst::TextKey_LoginType), "Google");
}

// The ids are the record's only credentials: a log line names a player by a short hash of the id.
TEST(StartUpSequence, NoLogLineOfALoginShowsTheIdOrItsCipher) {
    for (const std::string kind : {GameInitialize::kLoginGuest, GameInitialize::kLoginGoogle}) {
        SCOPED_TRACE(kind);
        StartupScene world;
        ScriptedSignIn account;
        world.init->links.signIn = account.Service();
        world.init->autoLogin = kind;
        // Capturing starts after the scene is built and covers the whole login.
        engine::LogCapture log;
        ASSERT_TRUE(world.RunTappingUntilEntered());
        const std::string id = world.player->UserID();
        const std::string cipher = world.player->UserAESID();
        // An empty string is found at position 0 of any text, so an empty id or cipher would fail
        // every check below for the wrong reason.
        ASSERT_FALSE(id.empty());
        ASSERT_FALSE(cipher.empty());
        for (const engine::LogCapture::Entry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(id), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(cipher), std::string::npos) << entry.message;
        }
        // Shows that the capture did record the login, so the checks above cannot pass on an empty
        // log.
        EXPECT_TRUE(log.Contains("Login[" + platform::ShortHash(id) + "]"));
    }
}

TEST(StartUpSequence, ARefusedSignInOffersARetryThatSignsIn) {
    StartupScene world;
    ScriptedSignIn account;
    // The first sign-in and the re-sign-in it leads to are refused; the player's retry is accepted.
    account.answer = [](int call) { return call > 2; };
    world.init->links.signIn = account.Service();
    world.init->autoLogin = GameInitialize::kLoginGoogle;
    // Waits for this particular text, so that another notice on the way does not end the wait.
    ASSERT_TRUE(
        world.RunUntil([&] { return world.TitleNoticeText() == Localization::GetText("UI_ETC_012"); }));
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));

    // The retry asks again; the waiting login goes on once the account is signed in.
    world.init->Notice_button_confirm->Click();
    EXPECT_FALSE(world.init->_Notice->activeSelf());
    ASSERT_TRUE(world.RunTappingUntilEntered());
    EXPECT_EQ(world.player->UserID(), "platform-5");
}

TEST(StartUpSequence, ARefusedConfirmingSignInForgetsTheLoginKind) {
    StartupScene world;
    ScriptedSignIn account;
    // Call 1 is accepted and call 2, the one that confirms it, is refused.
    account.answer = [](int call) { return call == 1; };
    world.init->links.signIn = account.Service();
    world.init->autoLogin = GameInitialize::kLoginGoogle;
    ASSERT_TRUE(world.RunUntil([&] { return !world.MessageText().empty(); }));
    EXPECT_EQ(world.MessageText(), Localization::GetText("UI_NOTICE_010"));
    world.notice->YES->Click();
    EXPECT_TRUE(world.init->quitRequested());
    // With the key gone, the next start opens on the first login page, as the empty case of the
    // next test shows.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(NetConst::TextKey_LoginType));
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));
}

TEST(StartUpSequence, TheTitlePageFollowsTheStoredLoginKind) {
    struct Case {
        const char* stored;
        bool firstPage;
    };
    for (const Case& c : {Case{"", true}, Case{"Guest", false}, Case{"Google", false}}) {
        SCOPED_TRACE(c.stored);
        StartupScene world;
        // The preference is written after the scene's constructor, which deletes them all, and
        // before the first frame. The empty case leaves the key unset, as on a first start.
        if (*c.stored != '\0') engine::PlayerPrefs::SetString(NetConst::TextKey_LoginType, c.stored);
        world.RunFrames(1);
        EXPECT_EQ(world.init->FirstLogin->activeSelf(), c.firstPage);
        EXPECT_EQ(world.init->SecondLogin->activeSelf(), !c.firstPage);
        EXPECT_EQ(world.init->loginType, c.stored);
    }
}

TEST(StartUpSequence, TheGuestButtonWarnsFirstAndTheWarningStartsTheLogin) {
    StartupScene world;
    world.RunFrames(200);  // past the version check and the timed start
    ASSERT_TRUE(world.init->Spt_AppleLogin_Real->activeSelf() ||
                world.init->Spt_AppleLogin_Fake->activeSelf());
    // Opens the warning only. The request list checked below shows that no login has begun.
    world.init->GuestNoticeCheck();
    EXPECT_TRUE(world.init->GuestLoginNotice->activeSelf());
    EXPECT_EQ(world.init->Text_GuestWarning->text, Localization::GetText("UI_ETC_131"))
        << "it says what is at risk";
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));
    // Stands for the player accepting the warning; from here the usual guest login runs.
    world.init->_Start(GameInitialize::kLoginGuest);
    ASSERT_TRUE(world.RunTappingUntilEntered());
    EXPECT_EQ(world.player->UserID(), kDeviceId);
}

TEST(StartUpSequence, AnUnknownLoginKindEndsTheAppAfterItsMessage) {
    StartupScene world;
    world.RunFrames(40);
    // The title has Apple buttons, yet _Start does not take this kind. The message is up as soon
    // as the call returns, with no frame in between.
    world.init->_Start("Apple");
    EXPECT_EQ(world.MessageText(), Localization::GetText("UI_NOTICE_010"));
    world.notice->YES->Click();
    EXPECT_TRUE(world.init->quitRequested());
    // More frames confirm that no login request follows the quit.
    world.RunFrames(40);
    EXPECT_EQ(world.Operations(), (Operations{"TimeCheck", "VersionCheck"}));
}

}  // namespace
}  // namespace startuptest
