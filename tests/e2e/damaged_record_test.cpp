// A returning player whose record on the server went bad, in the game the window runs: the entry stops
// on the recovery prompt drawn over the title, and its buttons lead on, with and without the device's
// backups of her earlier saves.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "app/embedded_server.h"
#include "engine/player_prefs.h"
#include "engine/ui/text.h"
#include "server/game_util_server.h"
#include "shell/localization.h"
#include "state/backup_ring.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

// A first run that plays past a periodic save and keeps a backup (as each daily reset does), then
// quits.
std::string PlayAndQuit(const testsupport::TestFolder& folder) {
    testsupport::GameDriver game(Window(folder));
    EXPECT_TRUE(game.ok()) << game.error();
    EXPECT_TRUE(game.EnterAsGuest());
    game.Run(70);
    GameUtil::BackupSaveLocally();
    const std::string userId = PlayerData::Instance()->UserID();
    game.world().Shutdown();
    return userId;
}

// Empties the daily reset time of every stored record, as a bad write on the server would.
void DamageStoredRecords(const testsupport::TestFolder& folder) {
    const std::string path = (folder.path() / EmbeddedServer::kDatabaseName).string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc =
        sqlite3_exec(db, "UPDATE users SET userdata = json_set(userdata, '$.data.DailyReset_DateTime', '')",
                     nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

std::string TextOf(testsupport::GameDriver& game, std::string_view name) {
    engine::GameObject* text = game.Find(name);
    return text != nullptr ? text->GetComponent<engine::Text>()->text : std::string();
}

// The message box's text, and the title's notice's.
std::string NoticeText(testsupport::GameDriver& game) {
    return TextOf(game, "Btn_Notice_Text");
}
std::string TitleNoticeText(testsupport::GameDriver& game) {
    return TextOf(game, "Notice_text");
}

// Starts the second run up to the prompt the damaged record brings.
void StartToThePrompt(testsupport::GameDriver& game) {
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("Btn_StartLogin"); }, 10));
    game.Tap("Btn_StartLogin");
    ASSERT_TRUE(game.RunUntil([&] { return NoticeText(game) == Localization::GetText("UI_ETC_127"); }, 30));
    EXPECT_TRUE(game.Reaches("YES")) << "the prompt is drawn over the title";
}

TEST(DamagedRecord, WithBackupsThePromptOpensTheRecoveryPanelAndARestoreEndsTheApp) {
    testsupport::TestFolder folder;
    const std::string userId = PlayAndQuit(folder);
    DamageStoredRecords(folder);

    {
        testsupport::GameDriver game(Window(folder));
        StartToThePrompt(game);
        ASSERT_GT(BackupRing::Count(userId), 0) << "the first run kept backups";
        game.Tap("YES");
        ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("buton"); }, 5))
            << "a backup row's restore button";
        game.Tap("buton");
        ASSERT_TRUE(game.Reaches("Notice_button_confirm")) << "the restore asks to be confirmed";
        game.Tap("Notice_button_confirm");
        ASSERT_TRUE(
            game.RunUntil([&] { return TitleNoticeText(game) == Localization::GetText("UI_ETC_130"); }, 600))
            << "the server took the restored record";
        ASSERT_TRUE(game.Reaches("Notice_button_confirm"));
        game.Tap("Notice_button_confirm");
        EXPECT_TRUE(game.RunUntil([&] { return game.world().quitRequested(); }, 5));
        game.world().Shutdown();
    }

    testsupport::GameDriver again(Window(folder));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_TRUE(again.EnterAsGuest()) << "the restored record plays";
    EXPECT_FALSE(PlayerData::Instance()->saveData().DailyReset_DateTime.empty());
}

TEST(DamagedRecord, WithoutBackupsThePromptSaysSoAndNeverPlays) {
    testsupport::TestFolder folder;
    const std::string userId = PlayAndQuit(folder);
    DamageStoredRecords(folder);

    testsupport::GameDriver game(Window(folder));
    engine::PlayerPrefs::SetInt(BackupRing::CountKey(userId), 0);  // the ring emptied
    StartToThePrompt(game);
    game.Tap("YES");
    ASSERT_TRUE(game.RunUntil([&] { return NoticeText(game).find(userId) != std::string::npos; }, 5))
        << "the no-backup message names the id to quote";
    EXPECT_TRUE(game.Reaches("YES"));
    game.Tap("YES");
    game.Run(5);
    EXPECT_FALSE(game.Shows("Btn_Notice_Text") && NoticeText(game) == Localization::GetText("UI_ETC_127"));
    EXPECT_EQ(PlayerData::Instance()->saveData().DailyReset_DateTime, "")
        << "the damaged record is not played";
}

}  // namespace
