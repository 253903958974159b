// The shop in the game the window runs, in each of the five languages: a card's sale badge leaves its
// name free, and the name, narrowed beside the badge, still shows whole. The player scrolls the list
// so that every card on sale comes into view.

#include <gtest/gtest.h>

#include <functional>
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

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

// The parts of each card on screen by their paths inside it ("" the card itself), keyed by its path.
using CardParts = std::map<std::string, std::map<std::string, const UiElement*>>;

class ShopCards : public ::testing::TestWithParam<const char*> {
  protected:
    // Enters the game in the test's language and opens the shop.
    void SetUp() override {
        ASSERT_TRUE(game_.ok()) << game_.error();
        ASSERT_TRUE(game_.EnterAsGuest());
        LocalizationUpdateComponentText::i()->SetLanguage(GetParam());
        game_.Run(0.5f);
        ASSERT_EQ(Localization::language(), GetParam());
        ASSERT_TRUE(game_.Tap("Btn_Group_Shop"));
        game_.Run(0.5f);
    }

    // Calls `look` with the cards on screen, then scrolls the list on, kScrolls times.
    void Scroll(const std::function<void(const CardParts&)>& look) {
        UiDump dump;
        for (int scroll = 0; scroll <= kScrolls; ++scroll) {
            const std::vector<UiElement> shown = dump.Collect(game_.scene());
            CardParts cards;
            for (const UiElement& e : shown) {
                // <kCards><strip>/<card>[/<part>]
                if (!e.path.starts_with(kCards)) continue;
                const size_t strip = e.path.find('/', kCards.size());
                if (strip == std::string::npos) continue;
                const size_t card = e.path.find('/', strip + 1);
                if (card == std::string::npos) {
                    cards[e.path][""] = &e;  // the card itself
                } else {
                    cards[e.path.substr(0, card)][e.path.substr(card + 1)] = &e;
                }
            }
            look(cards);
            game_.Drag(kScrollFrom, kScrollTo);
        }
    }

    testsupport::TestFolder folder_;
    testsupport::GameDriver game_{
        {.dataDir = folder_.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window}};
};

const UiElement* Part(const std::map<std::string, const UiElement*>& parts, const std::string& name) {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : found->second;
}

TEST_P(ShopCards, ASaleBadgeLeavesTheNameFreeAndTheNameShowsWhole) {
    std::set<std::string> seen;
    Scroll([&](const CardParts& cards) {
        for (const auto& [card, parts] : cards) {
            const UiElement* badge = Part(parts, "Spt_isSale");
            const UiElement* name = Part(parts, "Text_PI_Name");
            if (badge == nullptr || name == nullptr) continue;
            SCOPED_TRACE(card + " \"" + name->text + "\"");
            seen.insert(card);
            EXPECT_FALSE(Overlap(badge->rect, name->rect)) << "the badge covers the name";
            EXPECT_TRUE(name->fits) << "the name is cut";
        }
    });
    EXPECT_EQ(seen.size(), kCardsOnSale) << "every card on sale came into view";
}

// The contents lines sit inside the card under its picture, a long line wrapped or shrunk to fit.
TEST_P(ShopCards, TheContentsShowWholeInsideTheCardBelowThePicture) {
    std::set<std::string> seen;
    std::set<std::string> checked;
    Scroll([&](const CardParts& cards) {
        for (const auto& [card, parts] : cards) {
            seen.insert(card);
            const UiElement* frame = Part(parts, "");
            const UiElement* picture = Part(parts, "Thumnails");
            const UiElement* contents = Part(parts, "Text_PI_Info");
            if (frame == nullptr || picture == nullptr || contents == nullptr) continue;
            SCOPED_TRACE(card + " \"" + contents->text + "\"");
            checked.insert(card);
            EXPECT_TRUE(Inside(contents->rect, frame->rect)) << "the contents leave the card";
            EXPECT_LE(contents->rect.max().y, picture->rect.y) << "the contents reach into the picture";
            EXPECT_TRUE(contents->fits) << "a contents line is cut";
        }
    });
    EXPECT_GT(checked.size(), kCardsOnSale);
    EXPECT_EQ(checked, seen) << "every card came into view with its picture and contents";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopCards, ::testing::Values("KR", "EN", "JP", "CHT", "CHS"));

}  // namespace
