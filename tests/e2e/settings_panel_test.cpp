// The settings panel in the game the window runs, driven by taps, the back key and time against the
// in-process local server: its controls and version line, the sound switches (at once and after a
// restart), the automatic potion switches, the copied id and the links it opens, and the sign-out
// of a platform account back to the title.

#include <gtest/gtest.h>

#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "engine/recording_audio_backend.h"
#include "platform/desktop_shell.h"
#include "platform/form_encoding.h"
#include "server/server_link.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

// Plays the game through a driver and checks what the settings panel shows and what it leaves
// behind. A test builds the driver on its own folder, enters as a guest or with a platform
// account, opens the panel through OpenSettings and taps its controls. Outcomes are read from
// labels and images, from the player record and the preferences, and from recorders standing in
// for the sound output and the desktop. The record and the managers are reached through Instance()
// calls rather than through the driver, so a game must have been entered before its record is
// worth reading.
constexpr engine::Vector2 kField{460, 620};
constexpr engine::Vector2 kCanvas{720, 1280};

// The folder is what links two games: a second driver built from the same folder finds what the
// first one stored, which the restart test relies on.
testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

// A missing object or one without a Text gives a placeholder holding the name, so a failed
// comparison says which label was absent instead of dereferencing null.
std::string TextOf(const testsupport::GameDriver& game, std::string_view name) {
    const engine::GameObject* object = game.Find(name);
    const auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : "(no label " + std::string(name) + ")";
}

// Gives a reference to the live record, looked up anew at each call. A test that compares before
// and after has to copy the value first.
const PlayerSaveData& Record() {
    return PlayerData::Instance()->saveData();
}

// The panel is looked for only after the tap succeeded; false therefore means either that the
// button could not be tapped or that the panel did not appear.
bool OpenSettings(testsupport::GameDriver& game) {
    return game.TapWhenFree("Btn_Group_Setting") && game.Shows("Group_Setting");
}

// Taps the field for the given seconds, about five times a second.
void PlayTapping(testsupport::GameDriver& game, float seconds) {
    int frames = 0;
    // The condition never holds, so RunUntil is used here as a per-frame hook that runs for the
    // whole time. Taps fall on frames 8, 16, 24 and so on.
    game.RunUntil(
        [&] {
            if (++frames % 8 == 0) game.TapAt(kField);
            return false;
        },
        seconds);
}

TEST(SettingsPanel, OpensFromItsButtonWithEveryControlReachableInsideTheCanvasAndClosesWithTheBackKey) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    EXPECT_FALSE(game.Shows("Group_Setting")) << "hidden at creation";
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_TRUE(OpenSettings(game));

    EXPECT_EQ(TextOf(game, "Text_Version"),
              Localization::GetText("UI_DEFAULT_003") + " Test-" IDLETHROW_VERSION "-" +
                  std::to_string(GameInitialize::Instance()->BundleVersionCode));
    EXPECT_EQ(TextOf(game, "Btn_GoogleLogin_Text"), Localization::GetText("UI_DEFAULT_133"))
        << "a guest links";
    EXPECT_TRUE(game.Shows("GuestNoticeText"));
    // Reaches is asserted before Find is dereferenced, and a failure ends the test there. The
    // edges are inclusive: a button at x 600 with width 120 ends at 720 and still passes.
    for (const char* name :
         {"Btn_BGM", "Btn_SFX", "Btn_AutoItem0", "Btn_AutoItem1", "Btn_AutoItem2", "Btn_GoogleLogin",
          "Btn_CopyID", "Btn_Inquiry", "Btn_MoreGames", "Btn_SettingClose"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(game.Reaches(name));
        const engine::Rect rect = game.Find(name)->transform().worldRect();
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.width, kCanvas.x);
        EXPECT_LE(rect.y + rect.height, kCanvas.y);
    }

    game.Back();
    EXPECT_FALSE(game.Shows("Group_Setting"));
    // Opening again after the back key shows that closing that way leaves the panel usable, and
    // sets up the second way of closing it.
    ASSERT_TRUE(OpenSettings(game));
    game.Tap("Btn_SettingClose");
    EXPECT_FALSE(game.Shows("Group_Setting"));
}

// What a language button does while the panel shows: its fixed labels, the account and version lines
// and the menu bar's label for it are written again in the new language.
TEST(SettingsPanel, ItsLabelsFollowALanguageChangeWhileItShows) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_TRUE(OpenSettings(game));
    // Pins the starting language, so that the Japanese texts below can only come from the change.
    EXPECT_EQ(TextOf(game, "Text_SettingTitle"), "Settings");

    LocalizationUpdateComponentText::i()->SetLanguage("JP");
    // Leaves the game a few frames to rewrite the labels before they are read.
    game.Run(0.1f);
    ASSERT_TRUE(game.Shows("Group_Setting"));
    // The first entry names std::pair to fix the element type of the list; the plain braced
    // entries after it convert to that type.
    for (const auto& [name, text] : {std::pair{"Text_SettingTitle", "設定"},
                                     {"Text_SFX", "効果音"},
                                     {"Btn_CopyID_Text", "IDをコピー"},
                                     {"Btn_GoogleLogin_Text", "アカウント連携"},
                                     {"Btn_Group_Setting_Text", "設定"}}) {
        EXPECT_EQ(TextOf(game, name), text) << name;
    }
    // Compared by its beginning only, because the version and the bundle code follow the prefix.
    EXPECT_TRUE(TextOf(game, "Text_Version").starts_with("バージョン Test-")) << TextOf(game, "Text_Version");
}

TEST(SettingsPanel, MutedMusicAndSoundPlayNothingAtOnceAndAfterARestart) {
    testsupport::TestFolder folder;
    // Declared ahead of both games so that it outlives them and one recorder covers the restart.
    engine::RecordingAudioBackend audio;
    // Counts entries that could be heard: a Stop and anything at volume 0 are left out. Entries
    // with volumes 0.5 and 0 plus a Stop give 1.
    const auto audible = [&audio] {
        int count = 0;
        for (const auto& entry : audio.entries()) {
            if (entry.kind != engine::RecordingAudioBackend::Kind::Stop && entry.volume > 0) ++count;
        }
        return count;
    };
    {
        testsupport::GameDriver game(Window(folder));
        ASSERT_TRUE(game.ok()) << game.error();
        ASSERT_TRUE(game.EnterAsGuest());
        PlayTapping(game, 2);
        // Without sound here, the zero expected after the switches are off would prove nothing.
        ASSERT_GT(audible(), 0) << "the game plays sounds before they are switched off";
        ASSERT_TRUE(OpenSettings(game));
        game.Tap("Btn_BGM");
        game.Tap("Btn_SFX");
        EXPECT_FALSE(Record().mySettingData.isBGM);
        EXPECT_FALSE(Record().mySettingData.isSFX);
        EXPECT_EQ(TextOf(game, "Btn_SFX_Text"), Localization::GetText("UI_ETC_074"));
        EXPECT_EQ(game.Find("Btn_BGM")->GetComponent<engine::Image>()->sprite, "Switch_Off");
        game.Back();
        // Drops what was recorded before and during the switching, so the next count covers muted
        // play alone.
        audio.Clear();
        PlayTapping(game, 5);
        // Muted sounds still reach the recorder, at volume 0. This check tells a working mute from
        // a game that asked for no sound.
        EXPECT_GT(audio.entries().size(), 0u) << "the taps still ask for sounds";
        EXPECT_EQ(audible(), 0) << "switched off at once";
        game.world().Shutdown();
    }

    // Cleared before the second driver is built, so a sound made during its start-up or on its
    // title would be counted too.
    audio.Clear();
    testsupport::GameDriver again(Window(folder));
    ASSERT_TRUE(again.ok()) << again.error();
    ASSERT_TRUE(again.EnterAsGuest());
    PlayTapping(again, 5);
    EXPECT_GT(audio.entries().size(), 0u);
    EXPECT_EQ(audible(), 0) << "the title and the game honour the switches from the first frame";
    EXPECT_FALSE(Record().mySettingData.isBGM);
    ASSERT_TRUE(OpenSettings(again));
    EXPECT_EQ(TextOf(again, "Btn_BGM_Text"), Localization::GetText("UI_ETC_074"));
    again.Tap("Btn_BGM");
    EXPECT_TRUE(Record().mySettingData.isBGM);
    // The music switch is held in two places, the record and a preference, and both have to follow
    // the tap.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSetting::kMusicPrefKey), 1);
}

TEST(SettingsPanel, APotionSwitchedOffIsNeverUsedAndOneSwitchedOnIs) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    // The second switch was left at a value that is not 1 by an earlier version: it counts as off.
    engine::PlayerPrefs::SetString("SetAutoItemSetting", "Init");
    // Written before the guest enters, so the game starts play with these values. Only 1 means on:
    // the switches begin as on, off, on.
    engine::PlayerPrefs::SetInt(PlayerCombat::kAutoPotionKeys[0], 1);
    engine::PlayerPrefs::SetInt(PlayerCombat::kAutoPotionKeys[1], 2);
    engine::PlayerPrefs::SetInt(PlayerCombat::kAutoPotionKeys[2], 1);
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_TRUE(OpenSettings(game));
    EXPECT_EQ(TextOf(game, "Text_AutoItem1"), Localization::GetText("UI_ETC_074"));
    EXPECT_TRUE(game.Find("Btn_AutoItem1")->GetComponent<engine::Image>()->effectEnabled)
        << "drawn grey when off";
    game.Tap("Btn_AutoItem0");
    game.Tap("Btn_AutoItem2");
    // Checks for "not 1" rather than 0, since any other value counts as off; the second switch was
    // not tapped and may still hold its 2.
    for (int i = 0; i < GameSetting::kAutoItems; ++i)
        EXPECT_NE(engine::PlayerPrefs::GetInt(PlayerCombat::kAutoPotionKeys[i]), 1) << i;
    game.Back();

    // A copy, because Record() refers to the live list and would otherwise be compared with
    // itself.
    const std::vector<int32_t> before = Record().remain_potion;
    game.Run(120);
    EXPECT_EQ(Record().remain_potion, before) << "no potion is used while its switch is off";

    ASSERT_TRUE(OpenSettings(game));
    ASSERT_TRUE(game.Reaches("Btn_AutoItem1"));
    game.Tap("Btn_AutoItem1");
    // The tap goes from 2 straight to 1, so an odd stored value is treated as off and not counted
    // onwards.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerCombat::kAutoPotionKeys[1]), 1) << "one tap turns it on";
    EXPECT_EQ(TextOf(game, "Text_AutoItem1"), Localization::GetText("UI_ETC_073"));
    EXPECT_FALSE(game.Find("Btn_AutoItem1")->GetComponent<engine::Image>()->effectEnabled);
    game.Back();
    // Waits up to 10 seconds for the second potion's count to drop. The other two switches are
    // still off, so their counts must equal the copy taken earlier.
    ASSERT_TRUE(game.RunUntil([&] { return Record().remain_potion[1] < before[1]; }, 10))
        << "used once it is on";
    EXPECT_EQ(Record().remain_potion[0], before[0]);
    EXPECT_EQ(Record().remain_potion[2], before[2]);
}

TEST(SettingsPanel, CopiesTheUserIdAndOpensOnlyTheSettingsAddresses) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    ASSERT_TRUE(OpenSettings(game));
    const platform::StandInDesktopShell& desktop = game.world().standInDesktop();

    game.Tap("Btn_CopyID");
    EXPECT_EQ(desktop.ClipboardText(), Record().UserID);
    // An empty id would match an empty clipboard, so the comparison above means something only if
    // this holds.
    ASSERT_FALSE(Record().UserID.empty());

    game.Tap("Btn_Inquiry");
    // The size is asserted before back() is called, which is undefined on an empty list. It also
    // shows that copying the id opened nothing.
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);
    const std::string& mail = desktop.OpenedUrls().back();
    EXPECT_TRUE(
        mail.starts_with("mailto:support@idlethrow.example?subject=%5BZandrel%5DFeedback"
                         "&cc=dev@idlethrow.example&body=%0A%0A%0A%0A%0A%0A---%20Do%20Not%20Delete"))
        << mail;
    // The expected text is encoded before the search because the body inside the link is encoded
    // too; a line break, for instance, stands there as %0A.
    EXPECT_NE(mail.find(platform::PercentEncode("\nVersion : " IDLETHROW_VERSION "/100\nPlayerID : " +
                                                Record().UserID + "\nDevice Model : ")),
              std::string::npos)
        << mail;
    EXPECT_TRUE(mail.ends_with("%0A-------------------------")) << mail;

    game.Tap("Btn_MoreGames");
    ASSERT_EQ(desktop.OpenedUrls().size(), 2u);
    EXPECT_EQ(desktop.OpenedUrls().back(), "https://idlethrow.example/games");
}

TEST(SettingsPanel, SignOutOfThePlatformAccountGoesBackToTheFirstRunTitleAndSavesNothingThere) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterSignedIn());
    ASSERT_EQ(GameInitialize::Instance()->loginType, GameInitialize::kLoginGoogle);
    // Copied now, since signing out empties the id in the record.
    const std::string platformId = Record().UserID;
    ASSERT_TRUE(OpenSettings(game));
    EXPECT_EQ(TextOf(game, "Btn_GoogleLogin_Text"), Localization::GetText("UI_DEFAULT_134"));
    EXPECT_FALSE(game.Shows("GuestNoticeText"));

    game.Tap("Btn_GoogleLogin");
    ASSERT_TRUE(game.Reaches("YES")) << "the sign-out asks first";
    game.Tap("YES");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Spt_GoogleLogin_Real"); }, 600))
        << "the first-run page";
    EXPECT_TRUE(game.Reaches("Spt_AppleLogin_Real"));
    EXPECT_FALSE(game.Shows("Group_Setting"));
    // With the stored login type gone, the title shows its first-run page with the login choices.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginType"));
    EXPECT_TRUE(Record().UserID.empty());
    EXPECT_TRUE(PlayerCombat::Instance()->isCombatPause);
    // The count is taken after the sign-out has finished, so saves sent on the way out do not
    // matter; 90 seconds on the title must add none.
    const int32_t sent = ServerLink::Instance()->savesSent();
    game.Run(90);
    EXPECT_EQ(ServerLink::Instance()->savesSent(), sent) << "the title saves nothing";

    ASSERT_TRUE(game.EnterAsGuest()) << "a new login plays on";
    // The guest must not inherit the platform account's id, and entering again must lift the
    // combat pause set by the sign-out.
    EXPECT_NE(Record().UserID, platformId);
    EXPECT_EQ(GameInitialize::Instance()->loginType, GameInitialize::kLoginGuest);
    EXPECT_FALSE(PlayerCombat::Instance()->isCombatPause);
}

}  // namespace
