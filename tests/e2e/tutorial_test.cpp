// The first entry's tutorial in the game the window runs: each spotlight of the walk opens over what
// it shows (the field, the menu bar's buttons as laid out now, the HUD's potions), and the title has
// faded so the player sees them through the holes.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/dialog.h"
#include "startup/game_initialize.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

// The polling lambda counts its own calls, so the walk's first tap falls on its 20th look and then
// on every 20th.
constexpr int kTalkTapFrames = 20;
constexpr engine::Vector2 kTalkTap{360, 300};

// The weights add up to 1, so colours with channels from 0 to 1 give a result from 0 to 1. Alpha
// plays no part.
float Brightness(const engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Shared edges count as inside: a rect holds one equal to itself.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.max().x >= inner.max().x &&
           outer.max().y >= inner.max().y;
}

TEST(Tutorial, EachSpotlightOpensOverWhatItShowsWithTheTitleFadedAway) {
    // Hole, and the objects it must show.
    const std::map<std::string, std::vector<std::string>> shows = {
        {"Unmask_Enhance", {"Btn_Group_Enhance"}},
        {"Unmask_Dungeon", {"Btn_Group_Dungeon"}},
        {"Unmask_Item", {"txt_posion_01_Quantity_Icon", "txt_posion_02_Quantity_Icon", "txt_posion_03_Quantity_Icon"}},
        {"Unmask_Index", {"Btn_Group_Index"}},
        {"Unmask_Shop", {"Btn_Group_Shop"}},
        {"Unmask_Rebirth", {"Btn_Group_Rebirth"}},
    };
    // Declared before the game, so it is destroyed after the game that was given its path.
    testsupport::TestFolder folder;
    testsupport::GameDriver game({.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window});
    ASSERT_TRUE(game.ok()) << game.error();
    // The tap itself is the condition: it is tried again until it succeeds, so no separate wait
    // for the button is needed.
    ASSERT_TRUE(game.RunUntil([&] { return game.Tap("Spt_AppleLogin_Real"); }, 20));
    ASSERT_TRUE(game.RunUntil([&] { return game.Tap("Btn_GuestConfirm"); }, 5));
    const Dialog* dialog = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Fetched anew on each look, as there may be no dialog yet. The pointer kept here is
            // the one the walk below polls.
            dialog = Dialog::i();
            return dialog != nullptr && dialog->isCoPlay;
        },
        60));

    std::vector<std::string> opened;
    int frames = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (const auto& [hole, targets] : shows) {
                const engine::GameObject* spot = game.Find(hole);
                // An open hole is checked only on the first look that finds it. Only the last name
                // is compared, so a hole that came back after another would be listed twice and
                // fail the order check below.
                if (spot == nullptr || (!opened.empty() && opened.back() == hole)) continue;
                opened.push_back(hole);
                SCOPED_TRACE(hole);
                const engine::Rect area = spot->transform().worldRect();
                for (const std::string& name : targets) {
                    const engine::GameObject* target = game.Find(name);
                    EXPECT_TRUE(target && Holds(area, target->transform().worldRect())) << name << " inside the hole";
                }
                // Holds alone would accept a hole as large as the screen, so the area is capped
                // too: 40000 for one target, 120000 for the three potions.
                EXPECT_LT(area.width * area.height, 4 * 100 * 100 * static_cast<float>(targets.size()))
                    << "the hole is about the size of what it shows";
                const GameInitialize* init = GameInitialize::Instance();
                EXPECT_TRUE(init->isFirstLoginScreen()) << "the start-up still runs";
                EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(init->FirstLoginScreen), 0)
                    << "the title has faded";
            }
            // The tap comes after the checks, so a hole is examined before this look's tap can
            // move the walk on.
            if (++frames % kTalkTapFrames == 0) game.TapAt(kTalkTap);
            return !dialog->isCoPlay;
        },
        120));
    // The map is searched in alphabetical order, so two holes first seen in the same look would be
    // listed that way: Dungeon before Enhance. The expected order therefore also needs them to
    // open on different looks.
    EXPECT_EQ(opened, (std::vector<std::string>{"Unmask_Enhance", "Unmask_Dungeon", "Unmask_Item", "Unmask_Index",
                                                 "Unmask_Shop", "Unmask_Rebirth"}))
        << "the walk opens each hole once, in its order";
    ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("Btn_Group_Shop"); }, 30));
    EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(GameInitialize::Instance()->FirstLoginScreen), 1)
        << "the hidden title is whole again for its next showing";
}


TEST(Tutorial, TheOpeningNarrationIsTypedInLettersThatShowOverTheBlackFade) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game({.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.RunUntil([&] { return game.Tap("Spt_AppleLogin_Real"); }, 20));
    ASSERT_TRUE(game.RunUntil([&] { return game.Tap("Btn_GuestConfirm"); }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Spt_NextDialogIcon"); }, 60)) << "the first line is typed";

    const Dialog* dialog = Dialog::i();
    ASSERT_TRUE(game.Shows("pivot_FadeOut")) << "the opening line plays over the fade";
    ASSERT_TRUE(game.Shows("PlayerCenterDialog"));
    EXPECT_FALSE(dialog->PlayerCenterDialog->text.empty());
    const engine::Image* fade = dialog->pivot_FadeOut->gameObject()->GetComponent<engine::Image>();
    // Fatal, since the fade's colour is read through this pointer next.
    ASSERT_NE(fade, nullptr);
    // The difference is absolute, so light on dark and dark on light both pass. White on black
    // gives 1; a grey of 0.4 on black gives 0.4 and fails.
    EXPECT_GT(std::abs(Brightness(dialog->PlayerCenterDialog->color) - Brightness(fade->color)), 0.5f)
        << "the letters stand out from the fade behind them";
}

}  // namespace
