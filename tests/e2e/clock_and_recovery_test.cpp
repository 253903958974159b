// The server clock's screens and the recovery panel in the game the window runs, reached as a player
// does: the main screen's countdown to the daily reset, the server time panel of a gift mail, and the
// recovery panel of a gift mail: without kept saves its box opens the support mail, with them a
// restore ends with two buttons that both quit once the server has the record.

#include <gtest/gtest.h>

#include <regex>

#include "platform/desktop_shell.h"
#include "server/game_util_server.h"
#include "server/server_time.h"
#include "shell/localization.h"
#include "social/mail.h"
#include "social/mailbox.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr float kLongWait = 600;

testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

std::string TextOf(const testsupport::GameDriver& game, std::string_view name) {
    const engine::GameObject* object = game.Find(name);
    const auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : std::string();
}

// The game's operator sends the player a mail with the gift; she opens the mailbox and takes it.
bool TakeGiftMail(testsupport::GameDriver& game, const std::string& gift) {
    Mailbox::Instance()->Connect_Mail(
        MAIL::Make("gift", MailType::Item, "from the team", ServerTime::I()->OffsetTimeText(), gift));
    return game.TapWhenFree("Btn_Group_MailBox") &&
           game.RunUntil([&] { return game.Reaches("Btn_Get"); }, kLongWait) && game.Tap("Btn_Get");
}

TEST(ClockAndRecovery, TheCountdownShowsOnTheMainScreenAndAGiftOpensTheServerTimePanel) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_TRUE(game.RunUntil([&] { return !TextOf(game, "Text_ResetRemain").empty(); }, kLongWait));
    const std::regex countdown(R"(\d\d\D+ \d\d\D+ .+)");
    EXPECT_TRUE(std::regex_match(TextOf(game, "Text_ResetRemain"), countdown))
        << TextOf(game, "Text_ResetRemain");

    ASSERT_TRUE(TakeGiftMail(game, "ACTION_CS_998"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Group_TimeData"); }, kLongWait));
    EXPECT_EQ(TextOf(game, "Text_TimeDataRemain"), TextOf(game, "Text_ResetRemain"));
    game.Tap("Btn_TimeDataClose");
    EXPECT_FALSE(game.Shows("Group_TimeData"));
}

TEST(ClockAndRecovery, WithoutKeptSavesTheRecoveryBoxOpensTheSupportMail) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    const std::string id = PlayerData::Instance()->UserID();
    ASSERT_TRUE(TakeGiftMail(game, "ACTION_CS_999"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("YES"); }, kLongWait));
    EXPECT_EQ(TextOf(game, "Btn_Notice_Text"), "There is no data to restore\nSupport ID : [" + id + "]");
    game.Tap("YES");
    const std::vector<std::string>& opened = game.world().standInDesktop().OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened.front().starts_with("mailto:support@idlethrow.example?")) << opened.front();
}

TEST(ClockAndRecovery, ARestoreFromTheKeptSavesQuitsByItsOneButtonOnceTheServerHasIt) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    GameUtil::BackupSaveLocally();
    ASSERT_TRUE(TakeGiftMail(game, "ACTION_CS_999"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("buton"); }, kLongWait)) << "a row per kept save";
    game.Tap("buton");
    ASSERT_TRUE(game.Reaches("Notice_button_confirm"));
    EXPECT_EQ(TextOf(game, "Notice_text"), Localization::GetText("UI_ETC_129")) << "the restore asks first";
    game.Tap("Notice_button_confirm");
    ASSERT_TRUE(game.RunUntil(
        [&] { return TextOf(game, "Notice_text") == Localization::GetText("UI_ETC_130"); }, kLongWait))
        << "told once the server has the restored record";
    EXPECT_FALSE(PlayerData::Instance()->isSaving());
    // Both buttons would quit under the same word: one stands alone.
    EXPECT_TRUE(game.Reaches("Notice_button_confirm"));
    EXPECT_FALSE(game.Shows("Notice_button_exit"));
    EXPECT_FALSE(game.world().quitRequested());
    game.Tap("Notice_button_confirm");
    EXPECT_TRUE(game.world().quitRequested());
}

}  // namespace
