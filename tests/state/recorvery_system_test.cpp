/*
 * Runs the save recovery panel in a test scene, with the title notice, messages, quitting and the
 * server replaced by callbacks that the fixture records. Saves go as JSON envelopes into a
 * player's backup ring, and opening the panel and running a frame turns the readable ones into
 * rows. Pressing a row puts up a notice whose confirm loads that save into the player and sends it
 * through ServerSave. The sent and confirmed counters then separate the success notice from the
 * failure callback. Time moves with scene frames, so outcomes that need a wait are checked after a
 * number of them.
 */
#include "state/recorvery_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "state/backup_ring.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/player_save_json.h"
#include "state/recorvery_receiver.h"
#include "tests/support/test_folder.h"

namespace {

using Json = PlayerSaveJson::Json;

// The defaults describe one complete save of player G1, so a test names just the fields it cares
// about.
struct SavedState {
    std::string userId = "G1";
    int32_t stage = 7;
    int32_t higherStage = 12;
    std::string money = "1500";
    int32_t soul = 3;
    int32_t dia = 40;
    std::string saveTime = "12/30/2026 09:15:00";
};

// An envelope text as the current-save form writes it.
std::string SaveText(const SavedState& state) {
    PlayerSaveData record;
    record.UserID = state.userId;
    record.UserAESID = "AES-" + state.userId;
    record.stage = state.stage;
    record.HigherStage = state.higherStage;
    // The gold goes in as text, which lets a test use more digits than an integer type holds; a
    // restored "99" is read back as money 99.
    record.moneyStr = state.money;
    record.soul = state.soul;
    record.dia = state.dia;
    Json envelope = Json::object();
    envelope["BlockUser"] = false;
    envelope["UserID"] = state.userId;
    envelope["AES_UserID"] = record.UserAESID;
    envelope["SaveDateTime"] = state.saveTime;
    envelope["data"] = PlayerSaveJson::ToJson(record);
    return envelope.dump(4);
}

// The save reader the server folder links in, reduced to what the panel reads.
platform::Result<UserSaveRecord> ReadSave(std::string_view text) {
    // With exceptions turned off, broken text comes back as a discarded value, which becomes a
    // failed result on the next lines instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("data"))
        return platform::Fail("not a save");
    auto record = PlayerSaveJson::FromJson(json["data"]);
    if (!record) return platform::Fail(record.Error());
    UserSaveRecord save;
    save.UserID = json.value("UserID", "");
    save.SaveDateTime = json.value("SaveDateTime", "");
    save.data = std::move(record).Value();
    return save;
}

class RecorverySystemTest : public testing::Test {
  protected:
    // At 0.025 seconds a frame, the server's 0.1 seconds take about 4 frames and the one-second
    // refresh about 40.
    static constexpr float kFrame = 0.025f;
    static constexpr float kServerSeconds = 0.1f;

    struct TitleNotice {
        std::string text;
        std::string confirmText;
        RecorverySystem::Action confirm;
        std::string exitText;
        RecorverySystem::Action exit;
    };

    RecorverySystemTest() {
        engine::PlayerPrefs::Open(folder.path());
        scene.MakeCurrent();
        // A restored record is grown to the tables, which stay empty here.
        engine::GameObject* tables = scene.CreateObject("Tables");
        tables->AddComponent<ItemTable>();
        tables->AddComponent<ETCTable>();
        tables->AddComponent<DungeonTable>();
        player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
        player->SetUserIds("G1", "AES-G1");
        // Both player saves and restores reach the fake server through this callback, so
        // savedStages lists them in the order they were sent.
        player->sendSave = [this] { return ServerSave(); };
        panel = RecorverySystem::Create(scene.CreateObject("Canvas"));
        RecorverySystem::Links& links = panel->links;
        links.parseSave = ReadSave;
        // Every text is its key; the no-data message's keeps the place of the id.
        links.text = [](std::string_view key) {
            return key == "UI_NOTICE_022" ? std::string(key) + " [{0}]" : std::string(key);
        };
        links.showMessage = [this](std::string text, RecorverySystem::Action yes) {
            messages.push_back(std::move(text));
            messageYes = std::move(yes);
        };
        links.inquiry = [this] { ++inquiries; };
        // A new notice replaces the one before it, so notice holds the latest one, and it is empty
        // once closeNotice has run.
        links.setNotice = [this](std::string text, std::string confirmText, RecorverySystem::Action confirm,
                                 std::string exitText, RecorverySystem::Action exit) {
            notice = TitleNotice{std::move(text), std::move(confirmText), std::move(confirm),
                                 std::move(exitText), std::move(exit)};
        };
        links.closeNotice = [this] { notice.reset(); };
        links.quit = [this] { ++quits; };
        links.pauseCombat = [this] { ++pauses; };
        // The panel learns the outcome of a send from these two counts: a send that the server
        // does not take raises sent but leaves confirmed behind.
        links.savesSent = [this] { return sent; };
        links.savesConfirmed = [this] { return confirmed; };
        links.showSaveFailed = [this] { ++failures; };
    }
    // Preferences are cleared so that the next test starts without them. The folder member still
    // exists here, since members are destroyed after this body.
    ~RecorverySystemTest() override { engine::PlayerPrefs::DeleteAll(); }

    engine::Sequence ServerSave() {
        ++sent;
        // The stage is noted before the wait, so it shows what the record held when the send
        // began, even if the record changes later.
        savedStages.push_back(player->saveData().stage);
        co_await engine::Seconds(kServerSeconds);
        // The flag is read after the delay; a refused save ends just as late as an accepted one,
        // but without a confirmation.
        if (serverTakes) ++confirmed;
    }
    void RunFrames(int count) {
        for (int n = 0; n < count; ++n) scene.Frame(kFrame);
    }
    bool RowShown(int slot) const { return panel->list[slot]->gameObject()->activeSelf(); }
    // Opens the panel on a ring of the given saves and lets the first refresh run.
    void OpenWith(const std::vector<std::string>& texts) {
        // The texts fill the ring from slot 0 on, so a text's position in the list is its slot
        // number in the checks.
        for (const std::string& text : texts) BackupRing::StoreSaveBackup("G1", text);
        panel->OpenRecorverySystem();
        RunFrames(1);
    }

    testsupport::TestFolder folder;
    engine::Scene scene;
    PlayerData* player = nullptr;
    RecorverySystem* panel = nullptr;
    std::vector<std::string> messages;
    RecorverySystem::Action messageYes;
    std::optional<TitleNotice> notice;
    int inquiries = 0;
    int quits = 0;
    int pauses = 0;
    int failures = 0;
    int32_t sent = 0;
    int32_t confirmed = 0;
    bool serverTakes = true;
    std::vector<int32_t> savedStages;
};

TEST_F(RecorverySystemTest, OpensPausedAndRefreshesInTheFirstFrameThenEverySecond) {
    EXPECT_FALSE(panel->pivot->activeSelf());
    EXPECT_EQ(RecorverySystem::I(), panel);
    BackupRing::StoreSaveBackup("G1", SaveText({}));
    panel->OpenRecorverySystem();
    EXPECT_TRUE(panel->pivot->activeSelf());
    EXPECT_TRUE(panel->isMenuOpen);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(RowShown(0)) << "rows fill in the first frame, not at once";

    RunFrames(1);
    EXPECT_EQ(panel->Text_Title->text, "UI_ETC_127");
    EXPECT_TRUE(RowShown(0));
    EXPECT_EQ(panel->list[0]->ButtonText->text, "UI_ETC_128");

    BackupRing::StoreSaveBackup("G1", SaveText({.stage = 8}));
    // 39 frames are 0.975 seconds, just short of the next refresh. The 3 frames after them bring
    // the total to 1.05 seconds, past it.
    RunFrames(39);
    EXPECT_FALSE(RowShown(1)) << "the next refresh is a second after the first";
    RunFrames(3);
    EXPECT_TRUE(RowShown(1));
}

TEST_F(RecorverySystemTest, RowsShowReadableSlotsAndLeaveTheRestAlone) {
    panel->list[4]->gameObject()->SetActive(true);  // beyond the count: not the panel's to touch
    engine::LogCapture log;
    // Empty and broken texts still take up a slot, so the second good save lands in slot 3 and its
    // row does not move up.
    OpenWith({SaveText({}), "", "{\"data\": broken", SaveText({.stage = 9})});
    struct Row {
        bool shown;
        bool hasText;
    };
    // One entry per slot, as the loop runs to kSlots. The last row stays shown because the test
    // turned it on, and it has no text because the ring holds four saves.
    const Row rows[] = {{true, true}, {false, false}, {false, false}, {true, true}, {true, false}};
    for (int slot = 0; slot < BackupRing::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(RowShown(slot), rows[slot].shown);
        EXPECT_EQ(!panel->list[slot]->MyJsondata.empty(), rows[slot].hasText);
    }
    EXPECT_TRUE(log.Contains("backup slot 2 skipped", engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("backup slot 1")) << "an empty slot is simply hidden";
    EXPECT_TRUE(panel->isMenuOpen);
}

TEST_F(RecorverySystemTest, RowTextShowsTheSaveWithTheWholeGoldNumber) {
    OpenWith({SaveText({}), SaveText({.userId = "G1",
                                      .stage = 3,
                                      .higherStage = 250,
                                      .money = "123456789012345678901234567890",
                                      .soul = 77,
                                      .dia = 5,
                                      .saveTime = "01/02/2027 03:04:05"})});
    // The 30-digit gold amount is beyond a 64-bit integer, so it must be shown digit for digit,
    // without rounding or shortening.
    EXPECT_EQ(panel->list[1]->text->text,
              "[SAVE NUMBER] 1\n [SAVE USER ID] G1\n [DATA SAVE TIME] 01/02/2027 03:04:05\n"
              "<color=cyan>[HIGH STAGE: 250][NOW STAGE: 3]\n"
              "[GOLD: 123456789012345678901234567890][SOUL: 77][DIA: 5]</color>");
}

TEST_F(RecorverySystemTest, AnEmptyRingSaysSoOnceAndOffersTheSupportMail) {
    BackupRing::StoreSaveBackup("G2", SaveText({.userId = "G2"}));  // another player's ring
    panel->OpenRecorverySystem();
    // 100 frames are 2.5 seconds, long enough for two more refreshes, each of which would add a
    // message if the refresh went on.
    RunFrames(100);
    ASSERT_EQ(messages.size(), 1u) << "the refresh stops at an empty ring";
    EXPECT_EQ(messages[0], "UI_NOTICE_022 [G1]");
    EXPECT_FALSE(panel->isMenuOpen);
    for (int slot = 0; slot < BackupRing::kSlots; ++slot) EXPECT_FALSE(RowShown(slot));
    // The message's yes action is what opens the support inquiry; closing the panel alone does
    // not.
    messageYes();
    EXPECT_EQ(inquiries, 1);
}

TEST_F(RecorverySystemTest, RestoreAsksFirstAndCancelOnlyClosesTheNotice) {
    OpenWith({SaveText({.stage = 42})});
    panel->list[0]->buton->Click();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->text, "UI_ETC_129");
    EXPECT_EQ(notice->confirmText, "UI_DEFAULT_112");
    EXPECT_EQ(notice->exitText, "UI_DEFAULT_111");
    notice->exit();
    EXPECT_FALSE(notice.has_value());
    // Half a second is several times the server's delay, so a send started by mistake would have
    // shown up by now.
    RunFrames(20);
    // A new player's stage is 1, so the 42 of the backup has not been loaded.
    EXPECT_EQ(player->saveData().stage, 1);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(quits, 0);
}

TEST_F(RecorverySystemTest, AConfirmedRestoreIsSentUnderThePlayersIdsAndThenQuits) {
    // A slot edited on the device to carry another player's ids.
    OpenWith({SaveText({}), SaveText({.userId = "G9", .stage = 42, .money = "99"})});
    panel->list[1]->buton->Click();
    // With no other save running, the record is replaced and the send begins within this call,
    // before any frame; the checks below rely on that.
    notice->confirm();
    EXPECT_EQ(player->saveData().stage, 42);
    EXPECT_EQ(player->saveData().money, 99);
    // Progress comes from the slot but the ids stay those of the signed-in player, so the restore
    // is not sent under G9.
    EXPECT_EQ(player->UserID(), "G1");
    EXPECT_EQ(player->UserAESID(), "AES-G1");
    EXPECT_EQ(savedStages, std::vector<int32_t>{42});
    EXPECT_EQ(notice->text, "UI_ETC_129") << "no success before the server has the record";

    // Ten frames are 0.25 seconds, which covers the server's 0.1 seconds and the panel's reaction
    // to the confirmation.
    RunFrames(10);
    EXPECT_EQ(notice->text, "UI_ETC_130");
    EXPECT_EQ(notice->confirmText, "UI_ETC_016");
    EXPECT_EQ(notice->exitText, "UI_ETC_016");
    notice->confirm();
    notice->exit();
    EXPECT_EQ(quits, 2) << "both buttons end the app";
    EXPECT_EQ(failures, 0);
}

TEST_F(RecorverySystemTest, ARestoreTheServerDidNotTakeIsNotReportedAsDone) {
    serverTakes = false;
    OpenWith({SaveText({.stage = 42})});
    panel->list[0]->buton->Click();
    engine::LogCapture log;
    notice->confirm();
    RunFrames(10);
    // The record does go out once; what is missing is the confirmation, and that alone must lead
    // to the failure callback.
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(notice->text, "UI_ETC_129") << "the success notice never shows";
    EXPECT_TRUE(log.Contains("did not confirm", engine::LogLevel::Error));
}

TEST_F(RecorverySystemTest, ASaveInFlightEndsBeforeTheRestoreIsSentOnce) {
    OpenWith({SaveText({.stage = 42})});
    // Stage 5 marks the ordinary save, so that it can be told from the restored 42 in savedStages.
    player->saveData().stage = 5;
    player->Save();
    panel->list[0]->buton->Click();
    notice->confirm();
    notice->confirm();  // a second press while the first restore runs
    // The restore counts as running from the press on, while it still waits for the earlier save,
    // and so the second press starts nothing.
    EXPECT_TRUE(panel->isRestoring());
    // The two sends follow one another and need about 0.2 seconds together, which fits into these
    // 0.25 seconds.
    RunFrames(10);
    // Overlapping sends could let the older record reach the server last. The order 5, 42 shows
    // that the restore waited, and the single 42 that the second press was ignored.
    EXPECT_EQ(savedStages, (std::vector<int32_t>{5, 42}));
    EXPECT_EQ(notice->text, "UI_ETC_130");
    EXPECT_FALSE(panel->isRestoring());
}

}  // namespace
