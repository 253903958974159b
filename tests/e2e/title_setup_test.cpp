// The title's set-up in the game the window runs: the menu windows hidden and the loading page under
// the title from the first frame, the sign-in and ad services set up once however often the title
// comes back, the loading page gone once the game is entered, and the offerwall button on the main
// screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"
#include "shell/draw_view_data.h"
#include "shell/sprite_loader.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

// Takes the game from its title into play and back, and judges the set-up by the state of the
// windows and by the captured log. The log capture is created before the driver so that lines
// written during start-up are in it. The number of set-up lines is taken after the first entry and
// again after a sign-out and a second entry, and must be 1 both times. This text has to equal the
// logged message exactly.
constexpr const char* kAdsSetUp = "Ads 플러그인 초기화";

testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

// Counts entries whose whole message equals the text; a longer line that merely contains it does
// not count.
int Lines(const engine::LogCapture& log, std::string_view text) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [text](const auto& entry) { return entry.message == text; }));
}

TEST(TitleSetUp, WindowsHiddenLoadingPageUnderTheTitleAndTheServicesSetUpOnceAcrossASignOut) {
    testsupport::TestFolder folder;
    engine::LogCapture log;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    // A short run, so that the state is read after the first frames have passed.
    game.Run(0.1f);
    const DrawView_Data* windows = DrawView_Data::I();
    for (const char* name : {"Group_Setting", "Group_Notice", "Group_Shop", "Group_Achievement",
                             "Group_MailBox", "Group_Dungeon", "Group_Index", "Group_Enhance",
                             "Group_Rebirth", "Group_Attend", "Group_Rank", "Group_LostTimePrice"}) {
        SCOPED_TRACE(name);
        // Asserted first because the next line dereferences the result. It also keeps a missing
        // window from passing as a hidden one.
        ASSERT_NE(windows->Find(name), nullptr) << "in the game";
        EXPECT_FALSE(windows->Find(name)->activeInHierarchy());
    }
    // The same object is checked three times through this pointer: active under the title,
    // inactive in play, active again after the sign-out.
    const engine::GameObject* loadingPage = SpriteLoader::Instance()->SortLoadingPage;
    EXPECT_TRUE(loadingPage->activeSelf());
    // Active but out of reach: the title lies over the page, so a tap could not get to it.
    EXPECT_FALSE(game.Reaches("SortLoadingPage")) << "under the title";
    EXPECT_EQ(engine::Time::targetFrameRate(), engine::Time::kDefaultTargetFrameRate);

    ASSERT_TRUE(game.EnterSignedIn()) << "the sign-in service was set up before the login";
    EXPECT_FALSE(loadingPage->activeSelf()) << "gone with the title";
    EXPECT_EQ(Lines(log, kAdsSetUp), 1);

    ASSERT_TRUE(game.TapWhenFree("Btn_Group_Setting"));
    ASSERT_TRUE(game.Tap("Btn_GoogleLogin"));
    ASSERT_TRUE(game.Tap("YES"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Spt_GoogleLogin_Real"); }, 600))
        << "back on the title";
    EXPECT_TRUE(loadingPage->activeSelf());
    ASSERT_TRUE(game.EnterSignedIn());
    // A set-up repeated on the second visit to the title would make this 2.
    EXPECT_EQ(Lines(log, kAdsSetUp), 1) << "set up once a run";
}

TEST(TitleSetUp, TheOfferwallButtonOnTheMainScreenOpensTheOfferwall) {
    testsupport::TestFolder folder;
    engine::LogCapture log;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    // Shows that the line is not in the log yet, so finding it after the tap ties it to the
    // button.
    EXPECT_FALSE(log.Contains("offerwall: open"));
    ASSERT_TRUE(game.TapWhenFree("Btn_Offerwall"));
    EXPECT_TRUE(log.Contains("offerwall: open"));
}

}  // namespace
