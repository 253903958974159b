// The shop in the game the window runs, in each of the five languages: a card's sale badge leaves its
// name free, and the name, narrowed beside the badge, still shows whole. The player scrolls the list
// so that every card on sale comes into view.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/ui_dump.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr std::string_view kCards = "Canvas/Layer_Windows/Group_Shop/ShopList/Content/";
constexpr engine::Vector2 kScrollFrom{360, 300};
constexpr engine::Vector2 kScrollTo{360, 900};
constexpr int kScrolls = 8;
// The cards the tables put on sale.
constexpr size_t kCardsOnSale = 6;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

class ShopCards : public ::testing::TestWithParam<const char*> {};

TEST_P(ShopCards, ASaleBadgeLeavesTheNameFreeAndTheNameShowsWhole) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game({.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    LocalizationUpdateComponentText::i()->SetLanguage(GetParam());
    game.Run(0.5f);
    ASSERT_EQ(Localization::language(), GetParam());
    ASSERT_TRUE(game.Tap("Btn_Group_Shop"));
    game.Run(0.5f);

    UiDump dump;
    std::set<std::string> seen;
    for (int scroll = 0; scroll <= kScrolls; ++scroll) {
        // Card path, and the rects of its badge and name.
        std::map<std::string, std::pair<const UiElement*, const UiElement*>> cards;
        const std::vector<UiElement> shown = dump.Collect(game.scene());
        for (const UiElement& e : shown) {
            if (!e.path.starts_with(kCards)) continue;
            const std::string card = e.path.substr(0, e.path.rfind('/'));
            if (e.path.ends_with("/Spt_isSale")) cards[card].first = &e;
            if (e.path.ends_with("/Text_PI_Name")) cards[card].second = &e;
        }
        for (const auto& [card, parts] : cards) {
            const auto& [badge, name] = parts;
            if (badge == nullptr || name == nullptr) continue;
            SCOPED_TRACE(card + " \"" + name->text + "\"");
            seen.insert(card);
            EXPECT_FALSE(Overlap(badge->rect, name->rect)) << "the badge covers the name";
            EXPECT_TRUE(name->fits) << "the name is cut";
        }
        game.Drag(kScrollFrom, kScrollTo);
    }
    EXPECT_EQ(seen.size(), kCardsOnSale) << "every card on sale came into view";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopCards, ::testing::Values("KR", "EN", "JP", "CHT", "CHS"));

}  // namespace
