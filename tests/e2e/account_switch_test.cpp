// The guest's account switch in the game the window runs, against the local server: a guest's game
// moved onto a platform account without a record, a platform account's record loaded over a guest,
// and a failure at each step of both ways, which leaves both records as they were.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "growth/get_item_popup.h"
#include "platform/form_encoding.h"
#include "platform/local_sign_in.h"
#include "server/link_settings_reader.h"
#include "server/user_data_forms.h"
#include "shell/localization.h"
#include "startup/game_initialize.h"
#include "state/aes_text.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_server.h"

namespace {

constexpr float kLongWait = 600;  // simulated seconds; replies arrive in wall time, well before
constexpr engine::Vector2 kField{460, 620};

// Fetched anew at each call, so a check made after a switch or a second start reads the record in
// use at that moment.
const PlayerSaveData& Record() {
    return PlayerData::Instance()->saveData();
}

// A missing object or one without a text gives an empty string, so a comparison fails instead of
// crashing.
std::string TextOf(const testsupport::GameDriver& game, std::string_view name) {
    const engine::GameObject* object = game.Find(name);
    const auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : std::string();
}

// One server lives through the whole test while games start and quit against it, so a later game
// or a direct question finds what an earlier one saved. A folder carries a player's local files
// from one game to the next.
class AccountSwitch : public ::testing::Test {
  protected:
    AccountSwitch()
        : words_(LinkSettingsReader::Load({}).Value()),
          server_({.tables = testsupport::TestServer::GameTables(), .settings = words_}) {}

    testsupport::GameDriver::Options On(const testsupport::TestFolder& folder) const {
        return {.dataDir = folder.path(),
                .serverUrl = server_.BaseUrl(),
                .mode = CommandLine::Mode::Window,
                .seed = 1};
    }

    // What the server answers a switch path for one encrypted id.
    std::string Ask(const std::string& path, const std::string& aesId) {
        // Asks with a client of its own, past the game, so the answer is what the server holds.
        // Without a reply the text is not "true", so HoldsRecord says false then as well; a false
        // alone does not prove that the record is gone.
        httplib::Client client(localserver::LocalServer::kHost, server_.server().Port());
        const platform::Form form{{"allowedkey", words_.allowedkey}, {"AES_UserID", aesId}};
        const auto reply =
            client.Post("/" + path, platform::EncodeForm(form), "application/x-www-form-urlencoded");
        return reply ? reply->body : "(no answer)";
    }
    bool HoldsRecord(const std::string& aesId) { return Ask("PHP/SearchID.php", aesId) == "true"; }
    // The stage of the record the server keeps for the id; -1 when it has none that reads.
    int32_t StoredStage(const std::string& aesId) {
        // The reply is decrypted and then parsed; a failure in either step ends in -1.
        const auto plain = AesText::Decrypt(Ask("PHP/LOAD.php", aesId), words_.aes_key);
        const auto envelope =
            plain ? UserDataForms::ParseSaveJson(plain.Value()) : platform::Fail(plain.Error());
        return envelope ? envelope.Value().data.stage : -1;
    }
    // The tests compare this with the record's UserAESID, so the encryption has to give the same
    // text for the same id each time.
    std::string KeyOf(const std::string& id) const { return AesText::Encrypt(id, words_.aes_key).Value(); }
    // The id of the local account kept in the folder.
    static std::string KeptAccountId(const testsupport::TestFolder& folder) {
        // Signs in outside the game with the folder's own files, which gives the id the game will
        // link to before the link has been asked for.
        auto account = platform::LocalSignIn::Open(folder.path());
        account.Value().Initialize();
        account.Value().Authenticate({});
        return account.Value().UserId();
    }

    // Taps the field until the stage is reached, then waits for the saves' replies.
    static bool PlayToStage(testsupport::GameDriver& game, int32_t stage) {
        int frames = 0;
        const GetItemPopup* popup = GetItemPopup::I();
        return game.RunUntil(
                   [&] {
                       // A popup for a new item is tapped away as soon as it shows, while the
                       // field gets one tap in eight frames. The wanted stage is a minimum, so
                       // callers read the stage really reached from the record.
                       if (popup->pivot->activeInHierarchy())
                           game.TapAt(popup->pivot->transform().worldRect().center());
                       if (++frames % 8 == 0) game.TapAt(kField);
                       return Record().stage >= stage;
                   },
                   kLongWait) &&
               Saved(game);
    }
    // Waits until no save is under way, so that the server can be asked about the result. It does
    // not tell whether the save succeeded; the callers that care ask the server.
    static bool Saved(testsupport::GameDriver& game) {
        PlayerData::Instance()->Save();
        return game.RunUntil([] { return !PlayerData::Instance()->isSaving(); }, kLongWait);
    }
    // From the settings panel's account button to the title notice's first question.
    static bool AskToLink(testsupport::GameDriver& game) {
        // The panel may still be open from an earlier question, so its button is tapped only when
        // the panel is not showing.
        if (!game.Shows("Group_Setting") && !game.TapWhenFree("Btn_Group_Setting")) return false;
        if (!game.Tap("Btn_GoogleLogin") || !game.Tap("YES")) return false;
        // The notice comes after replies from the server, so it is waited for rather than tapped
        // at once.
        return game.RunUntil([&] { return game.Reaches("Notice_button_confirm"); }, kLongWait);
    }
    // A platform account with a record at `stage` on the server, played in its own folder; the
    // account's file is copied into `guestFolder`, so the guest there signs in to the same account.
    std::string AccountWithRecord(const testsupport::TestFolder& guestFolder, int32_t stage) {
        testsupport::TestFolder accountFolder("account");
        std::string id;
        {
            // The inner block ends the game, and with it the save on quitting, before the
            // account's file is copied.
            testsupport::GameDriver game(On(accountFolder));
            // These are EXPECT checks because the ASSERT macros return without a value, which a
            // function returning a string cannot do.
            EXPECT_TRUE(game.ok()) << game.error();
            EXPECT_TRUE(game.EnterSignedIn());
            EXPECT_TRUE(PlayToStage(game, stage));
            id = Record().UserID;
        }
        // Copying throws if the target exists, so this has to run before a game in the guest's
        // folder has made an account file of its own.
        std::filesystem::copy_file(accountFolder / platform::LocalSignIn::kAccountFile,
                                   guestFolder / platform::LocalSignIn::kAccountFile);
        return id;
    }

    // Declared before the server, which is built from it: members are initialised in the order of
    // their declaration.
    LinkSettings words_;
    testsupport::TestServer server_;
};

TEST_F(AccountSwitch, AGuestGameMovesOntoAnAccountWithoutARecordAndTheNextStartLoadsItFromThere) {
    testsupport::TestFolder folder;
    std::string accountId;
    int32_t guestStage = 0;
    {
        testsupport::GameDriver game(On(folder));
        ASSERT_TRUE(game.ok()) << game.error();
        ASSERT_TRUE(game.EnterAsGuest());
        ASSERT_TRUE(PlayToStage(game, 3));
        // Kept as a copy, because the switch replaces the key in the record.
        const std::string guestKey = Record().UserAESID;
        guestStage = Record().stage;
        ASSERT_TRUE(AskToLink(game));
        EXPECT_EQ(TextOf(game, "Notice_text"), Localization::GetText("UI_NOTICE_018"));
        game.Tap("Notice_button_confirm");
        ASSERT_TRUE(
            game.RunUntil([] { return GameInitialize::Instance()->loginType == "Google"; }, kLongWait));
        accountId = Record().UserID;
        EXPECT_NE(Record().UserAESID, guestKey);
        EXPECT_EQ(Record().UserAESID, KeyOf(accountId));
        // The game goes on while replies are awaited, so the stage may have risen since; the
        // checks of stages allow for more but not for less.
        EXPECT_GE(Record().stage, guestStage) << "the guest's game, played on since";
        EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "Google");
        EXPECT_FALSE(PlayerCombat::Instance()->isCombatPause) << "play goes on with the moved record";
        EXPECT_FALSE(game.Shows("_Notice"));
        EXPECT_GE(StoredStage(KeyOf(accountId)), guestStage);
        EXPECT_TRUE(HoldsRecord(guestKey)) << "moving the record does not unregister the guest";
        EXPECT_EQ(TextOf(game, "Btn_GoogleLogin_Text"), Localization::GetText("UI_DEFAULT_134"));
    }
    // Read after the block has closed the game, so it includes the save made on quitting. The
    // second start is compared with this exact stage.
    const int32_t keptStage = StoredStage(KeyOf(accountId));
    EXPECT_GE(keptStage, guestStage) << "the quit save went to the account";
    testsupport::GameDriver again(On(folder));
    ASSERT_TRUE(again.ok()) << again.error();
    ASSERT_TRUE(again.EnterAsGuest()) << "the returning player's start signs in to the account";
    EXPECT_EQ(Record().UserID, accountId);
    EXPECT_EQ(Record().stage, keptStage);
}

TEST_F(AccountSwitch, AnAccountsRecordLoadsOverAGuestWhoseRecordIsUnregistered) {
    testsupport::TestFolder folder;
    // Runs before the guest's game starts, so that the guest finds the account's file in its
    // folder.
    const std::string accountId = AccountWithRecord(folder, 4);
    const int32_t accountStage = StoredStage(KeyOf(accountId));
    ASSERT_GE(accountStage, 4);

    testsupport::GameDriver game(On(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    // Puts the guest's record on the server first; otherwise the later check that it is
    // unregistered would pass without anything having been removed.
    ASSERT_TRUE(Saved(game));
    const std::string guestKey = Record().UserAESID;
    const std::string guestId = Record().UserID;
    ASSERT_TRUE(HoldsRecord(guestKey));
    // Replaces the log with three known lines, so that its end can be compared line by line after
    // the switch.
    PlayerData::Instance()->saveData().Log = {"one", "two", "three"};
    ASSERT_TRUE(AskToLink(game));
    EXPECT_EQ(TextOf(game, "Notice_text"),
              Localization::GetText("UI_NOTICE_016") + "\n" + Localization::GetText("UI_NOTICE_017"));

    // No to loading asks whether to overwrite instead; its cancel is the way out, tried below.
    game.Tap("Notice_button_exit");
    EXPECT_EQ(TextOf(game, "Notice_text"),
              Localization::GetText("UI_NOTICE_019") + "\n" + Localization::GetText("UI_NOTICE_020"));
    game.Tap("Notice_button_exit");
    EXPECT_FALSE(game.Shows("_Notice"));
    EXPECT_EQ(Record().UserAESID, guestKey) << "cancelled: the guest plays on";

    ASSERT_TRUE(AskToLink(game));
    game.Tap("Notice_button_confirm");
    // The id alone is not enough to wait for: the entry runs again after the load, and combat
    // stays paused until it is through.
    ASSERT_TRUE(game.RunUntil(
        [&] { return Record().UserID == accountId && !PlayerCombat::Instance()->isCombatPause; }, kLongWait))
        << "the entry runs again on the loaded record";
    EXPECT_GE(Record().stage, accountStage) << "the account's game, played on since";
    EXPECT_EQ(Record().UserAESID, KeyOf(accountId));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "Google");
    EXPECT_FALSE(HoldsRecord(guestKey)) << "the guest record is unregistered";
    EXPECT_GE(StoredStage(KeyOf(accountId)), accountStage) << "the account's record stays";
    // The guest's lines follow the account's: its own three, the two of each link question, and the
    // three of the switch.
    const std::vector<std::string>& log = Record().Log;
    // The link was asked for twice, once cancelled and once confirmed, so the guest adds 3 + 2 x 2
    // + 3 = 10 lines. With fewer than ten, the iterator below would start before the log does.
    ASSERT_GE(log.size(), 10u);
    const std::vector<std::string> tail(log.end() - 10, log.end());
    EXPECT_EQ(tail[0], "one");
    EXPECT_EQ(tail[2], "three");
    // Only the end is compared, since the front of the line up to the bracket is not fixed by the
    // test.
    EXPECT_TRUE(tail[3].ends_with("] Guest->Google 전환 시도")) << tail[3];
    EXPECT_EQ(tail[4], "[Guest계정]" + guestKey);
    EXPECT_TRUE(tail[7].starts_with("[불러오기] ")) << tail[7];
    EXPECT_EQ(tail[8], "[Guest ID] " + guestId);
    EXPECT_EQ(tail[9], "[Guest AESID] " + guestKey);
}

TEST_F(AccountSwitch, AFailureAtAnyStepLeavesBothRecordsAsTheyWereAndTheGuestPlaysOn) {
    struct Case {
        const char* what;
        bool accountHasRecord;
        const char* operation;
        localserver::Fault fault;
    };
    // The first three cases break the move onto an account without a record, the last two the
    // loading of an account's record.
    const Case cases[] = {
        {"the search gets no answer", false, "PHP/SearchID.php", localserver::Fault::HttpError()},
        {"the account's record does not read before the move", false, "PHP/LOAD.php",
         localserver::Fault::Answer("not a record")},
        {"the move gets no answer", false, "PHP/OverWriteData.php", localserver::Fault::HttpError()},
        {"the account's record does not read before the load", true, "PHP/LOAD.php",
         localserver::Fault::Answer("not a record")},
        {"unregistering the guest gets no answer", true, "PHP/UserUnSignDB.php",
         localserver::Fault::HttpError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The load operation appears in both ways, so the suffix keeps the two folder names apart.
        testsupport::TestFolder folder(c.operation + std::string(c.accountHasRecord ? "-record" : ""));
        const std::string accountId = c.accountHasRecord ? AccountWithRecord(folder, 2) : std::string();
        testsupport::GameDriver game(On(folder));
        ASSERT_TRUE(game.ok()) << game.error();
        ASSERT_TRUE(game.EnterAsGuest());
        ASSERT_TRUE(PlayToStage(game, 2));
        const std::string guestKey = Record().UserAESID;
        const int32_t guestStage = StoredStage(guestKey);
        ASSERT_GE(guestStage, 2);
        // An account without a record still has an id in the folder, so the server can be asked
        // about it.
        const std::string accountKey = KeyOf(c.accountHasRecord ? accountId : KeptAccountId(folder));
        // This is -1 for an account without a record, so the equality at the end also shows that a
        // failed move left none behind.
        const int32_t accountStage = StoredStage(accountKey);

        // Set only now, because preparing the records uses the same server operations and has to
        // succeed.
        server_.server().InjectFault(c.operation, c.fault);
        ASSERT_TRUE(AskToLink(game));
        // Some faults strike before the question is asked, and then the notice already tells of
        // the failure; the others need the confirmation to get as far as the broken step.
        if (TextOf(game, "Notice_text") != Localization::GetText("UI_SETTING_009"))
            game.Tap("Notice_button_confirm");
        ASSERT_TRUE(game.RunUntil(
            [&] { return TextOf(game, "Notice_text") == Localization::GetText("UI_SETTING_009"); },
            kLongWait))
            << "the failure says so";
        game.Tap("Notice_button_confirm");
        EXPECT_FALSE(game.Shows("_Notice"));
        // Has to come before the checks: they ask through the search and load operations
        // themselves, and a fault still in place would make a kept record look lost.
        server_.server().ClearFaults();
        // The guest must still be able to save after the failure, so the checks below see the
        // state after one more save.
        ASSERT_TRUE(Saved(game));

        EXPECT_EQ(Record().UserAESID, guestKey);
        EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "Guest");
        EXPECT_FALSE(PlayerCombat::Instance()->isCombatPause) << "the guest plays on";
        EXPECT_GE(StoredStage(guestKey), guestStage) << "the guest record is there";
        EXPECT_EQ(HoldsRecord(accountKey), c.accountHasRecord);
        EXPECT_EQ(StoredStage(accountKey), accountStage) << "the account's record is as it was";
    }
}

}  // namespace
