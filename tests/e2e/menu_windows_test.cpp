// Each menu window as a player meets it in the assembled game: its bar button opens it, every control
// it shows lies inside the canvas where a tap reaches it, a list longer than its view scrolls, and both
// its close button and the back key close it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tap_dispatcher.h"
#include "engine/ui/text.h"
#include "shell/draw_view_data.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "startup/db_connect_black.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr engine::Rect kCanvas{0, 0, 720, 1280};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

void Collect(engine::GameObject* object, std::vector<engine::Selectable*>& controls) {
    if (!object->activeInHierarchy()) return;
    for (const auto& component : object->components()) {
        if (auto* control = dynamic_cast<engine::Selectable*>(component.get()); control && control->enabled()) {
            controls.push_back(control);
        }
    }
    for (engine::GameObject* child : object->children()) Collect(child, controls);
}

engine::GameObject* FindBelow(engine::GameObject* object, std::string_view name) {
    if (object->name() == name) return object;
    for (engine::GameObject* child : object->children()) {
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// Every control the window shows (inside its scroll view's rect, for a list) lies inside the canvas and
// takes a tap at its centre; the names of those that do not.
std::vector<std::string> Unreachable(const engine::Scene& scene, engine::GameObject* window) {
    std::vector<engine::Selectable*> controls;
    Collect(window, controls);
    std::vector<std::string> faults;
    for (engine::Selectable* control : controls) {
        const engine::Rect rect = control->transform().worldRect();
        const std::optional<engine::Rect> clip = engine::ScrollView::ClipRect(control->gameObject());
        if (clip && !clip->Contains(rect.center())) continue;  // scrolled out of view
        const engine::GameObject* hit = engine::TapDispatcher::TopmostTarget(scene, rect.center());
        while (hit != nullptr && hit != control->gameObject()) hit = hit->parent();
        if (!Inside(rect, kCanvas)) {
            faults.push_back(control->gameObject()->name() + " (outside the canvas)");
        } else if (hit == nullptr) {
            const engine::GameObject* cover = engine::TapDispatcher::TopmostTarget(scene, rect.center());
            faults.push_back(control->gameObject()->name() + " (covered by " + (cover ? cover->name() : "nothing") +
                             ")");
        }
    }
    return faults;
}

struct WindowCase {
    const char* role;         // the window's name in the registry, its bar button "Btn_" + role
    const char* list;         // the scroll view of its list, or null
};

class MenuWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Spt_AppleLogin_Real"); }, 10));
        ASSERT_TRUE(game.EnterAsGuest());
        // The first day's boxes (the away reward, the attendance) are answered as they come, until the
        // start's server exchanges are over and a second passes without one.
        int quietFrames = 0;
        ASSERT_TRUE(WaitFor([&] {
            const bool answered = game.Tap("Btn_LostTimeOk") || game.Tap("YES");
            quietFrames = answered || Covered() ? 0 : quietFrames + 1;
            return quietFrames >= 40;
        }));
    }

    bool Covered() const { return DBConnectBlack::I()->black->activeInHierarchy(); }

    // Plays frames until the condition holds, giving the server's answers wall time to arrive; false
    // after ten seconds.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Run(testsupport::GameDriver::kFrame);
        }
        return false;
    }

    engine::GameObject* Window(const char* role) const { return DrawView_Data::I()->Find(role); }

    // Taps the window's bar button and waits for it to show and for its server exchange to end (the
    // network cover lies over everything meanwhile).
    bool Open(const char* role) {
        if (!game.Tap(std::string("Btn_") + role)) return false;
        return WaitFor([&] { return Window(role)->activeInHierarchy() && !Covered(); });
    }

    testsupport::TestFolder folder;
    testsupport::GameDriver game{{.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window}};
};

TEST_F(MenuWindows, EachOpensOnTheCanvasScrollsItsListAndClosesByButtonAndBackKey) {
    const WindowCase cases[] = {
        {"Group_Enhance", nullptr},
        {"Group_Index", "IndexList_Normal"},
        {"Group_Dungeon", nullptr},
        {"Group_Achievement", "Spt_Deco_Panel"},
        {"Group_Attend", "scrollRect"},
        {"Group_MailBox", nullptr},
        {"Group_Shop", "ShopList"},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.role);
        ASSERT_TRUE(Open(c.role));
        engine::GameObject* window = Window(c.role);
        // Between the counters along the top and the menu bar.
        const engine::Rect area{0, kCanvas.height / 2 + MenuBar::kTop, kCanvas.width, MenuBar::kHudTop - MenuBar::kTop};
        EXPECT_TRUE(Inside(window->transform().worldRect(), area));
        EXPECT_EQ(Unreachable(game.scene(), window), std::vector<std::string>{});
        if (std::string_view(c.role) == "Group_Enhance") {
            EXPECT_NE(FindBelow(window, "Status_0")->GetComponent<engine::Text>()->text, "") << "the sheet shows at once";
        }

        if (c.list != nullptr) {
            auto* list = FindBelow(window, c.list)->GetComponent<engine::ScrollView>();
            ASSERT_NE(list, nullptr);
            const engine::Vector2 view = list->transform().size();
            const engine::Vector2 rows = list->contentSize();
            const bool longer = list->horizontal ? rows.x > view.x : rows.y > view.y;
            const engine::Vector2 before = list->normalizedPosition();
            // A drag against the list's start (up, or to the left) shows what lies beyond its view.
            const engine::Vector2 from = list->transform().worldRect().center();
            const engine::Vector2 step = list->horizontal ? engine::Vector2{-40, 0} : engine::Vector2{0, 40};
            engine::Input::HoldPointer(from);
            game.Run(0.025f);
            for (int i = 1; i <= 5; ++i) {
                engine::Input::MovePointer(from + step * static_cast<float>(i));
                game.Run(0.025f);
            }
            engine::Input::ReleasePointer();
            game.Run(0.025f);
            EXPECT_EQ(list->normalizedPosition() != before, longer) << "a list scrolls when it is longer than its view";
        }

        game.Back();
        EXPECT_FALSE(window->activeInHierarchy()) << "the back key closes it";
        EXPECT_FALSE(game.Shows("Sort_GameExit")) << "and asks nothing more";

        ASSERT_TRUE(Open(c.role));
        engine::GameObject* close = FindBelow(window, "Btn_Close");
        ASSERT_NE(close, nullptr) << "it has a close button";
        game.TapAt(close->transform().worldRect().center());
        EXPECT_FALSE(window->activeInHierarchy()) << "its close button closes it";
    }
}

}  // namespace

namespace {

// A refusal shows as a message box over the window; the back key answers the box first, then closes
// the window.
TEST_F(MenuWindows, ARefusedRebirthIsToldAndTheBackKeyAnswersTheBoxBeforeTheWindow) {
    ASSERT_TRUE(Open("Group_Rebirth"));
    engine::GameObject* window = Window("Group_Rebirth");
    EXPECT_EQ(Unreachable(game.scene(), window), std::vector<std::string>{});
    ASSERT_TRUE(game.Tap("Btn_Rebirth_100")) << "the first step, far above a new player's stage";
    ASSERT_TRUE(game.Reaches("YES")) << "the message box tells why";
    game.Back();
    EXPECT_FALSE(game.Shows("Group_Notice"));
    EXPECT_TRUE(window->activeInHierarchy()) << "the window under the box stays";
    game.Back();
    EXPECT_FALSE(window->activeInHierarchy());
}

}  // namespace

namespace {

// The world boss tab opens from its HUD button over the main screen like a menu window.
TEST_F(MenuWindows, TheWorldBossTabOpensOverTheHudAndClosesByButtonAndBackKey) {
    const auto open = [&] {
        return game.Tap("Btn_WB_Tab") && WaitFor([&] { return game.Shows("WB_Group") && !Covered(); });
    };
    ASSERT_TRUE(open());
    engine::GameObject* tab = game.Find("WB_Group");
    EXPECT_TRUE(Inside(tab->transform().worldRect(), kCanvas));
    EXPECT_EQ(Unreachable(game.scene(), tab), std::vector<std::string>{});
    game.Back();
    EXPECT_FALSE(tab->activeInHierarchy());
    ASSERT_TRUE(open());
    game.TapAt(FindBelow(tab, "Btn_Close")->transform().worldRect().center());
    EXPECT_FALSE(tab->activeInHierarchy());
}

// In the world boss battle, with the potions' buffs running, the attack window's bar keeps clear of the
// buff timers and the battle's potion counts keep clear of the menu bar.
TEST_F(MenuWindows, TheWorldBossBattleHudKeepsClearOfTheBuffTimersAndTheMenuBar) {
    ASSERT_TRUE(game.Tap("Btn_WB_Tab") && WaitFor([&] { return game.Shows("WB_Group") && !Covered(); }));
    ASSERT_TRUE(game.Tap("Btn_WB_Entrace"));
    // The entrance's transitions lift.
    ASSERT_TRUE(game.RunUntil([&] { return game.Reaches("Btn_Potion_0"); }, 400));
    ASSERT_TRUE(game.Tap("Btn_Potion_0") && game.Tap("Btn_Potion_1"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BuffUI_0_0") && game.Shows("BuffUI_1_0"); }, 40));

    const auto area = [&](std::string_view a, std::string_view b) {
        const engine::Rect overlap = engine::ScrollView::Intersection(game.Find(a)->transform().worldRect(),
                                                                      game.Find(b)->transform().worldRect());
        return overlap.width * overlap.height;
    };
    for (const char* timer : {"WB_EnableAttackTime", "WB_EnableAttackFillamount_Back"}) {
        for (const char* buff : {"BuffUI_0_0", "BuffUI_1_0"}) EXPECT_EQ(area(timer, buff), 0) << timer << buff;
    }
    for (const char* count : {"txt_posion_01_WB_Quantity_Icon", "txt_posion_02_WB_Quantity_Icon"}) {
        ASSERT_TRUE(game.Shows(count)) << count;
        EXPECT_EQ(area(count, "MenuBar"), 0) << count;
    }
}

}  // namespace

namespace {

// At the first boss the stage label, the boss bar and the retry button keep clear of each other and
// of the HUD's side buttons.
TEST_F(MenuWindows, TheBossBarKeepsClearOfTheStageLabelAndTheSideButtons) {
    const PlayerData* player = PlayerData::Instance();
    int frames = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (++frames % 8 == 0) game.TapAt(game.world().fieldTapPoint());
            return player->saveData().stage >= 5 && game.Shows("Text_BOSS_Name");
        },
        600));
    const engine::Rect bar = game.Find("Text_BOSS_Name")->parent()->transform().worldRect();
    for (const char* name : {"txt_StageValue", "Btn_Rebirth", "Btn_WB_Tab", "Text_ResetRemain"}) {
        const engine::Rect overlap = engine::ScrollView::Intersection(bar, game.Find(name)->transform().worldRect());
        EXPECT_EQ(overlap.width * overlap.height, 0) << name;
    }
}

}  // namespace

namespace {

// The ranking shows only to an account (a guest is told so): signed in, its page opens from the bar
// with its controls reachable and closes by its button and the back key.
TEST(MenuWindowsSignedIn, TheRankingPageOpensOnTheCanvasAndClosesByButtonAndBackKey) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game({.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterSignedIn());
    engine::GameObject* page = DrawView_Data::I()->Find("Group_Rank");
    const auto open = [&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (!page->activeInHierarchy() && game.Reaches("Btn_Group_Rank")) game.Tap("Btn_Group_Rank");
            if (page->activeInHierarchy() && !DBConnectBlack::I()->black->activeInHierarchy()) return true;
            if (game.Reaches("Btn_LostTimeOk")) game.Tap("Btn_LostTimeOk");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Run(testsupport::GameDriver::kFrame);
        }
        return false;
    };
    ASSERT_TRUE(open());
    EXPECT_TRUE(Inside(page->transform().worldRect(), kCanvas));
    EXPECT_EQ(Unreachable(game.scene(), page), std::vector<std::string>{});
    game.Back();
    EXPECT_FALSE(page->activeInHierarchy());
    ASSERT_TRUE(open());
    game.TapAt(FindBelow(page, "Btn_Close")->transform().worldRect().center());
    EXPECT_FALSE(page->activeInHierarchy());
}

}  // namespace

namespace {

// Labels made at the start follow a change of language: the menu bar's, the codex tabs' and the stat
// sheet's captions.
TEST_F(MenuWindows, FixedLabelsFollowALanguageChange) {
    const auto text = [&](const char* name) { return game.Find(name)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(text("Btn_Group_Enhance_Text"), "Upgrade");
    EXPECT_EQ(text("Btn_Offerwall_Text"), "Offers");
    LocalizationUpdateComponentText::i()->SetLanguage("JP");
    game.Run(0.1f);
    EXPECT_EQ(text("Btn_Group_Enhance_Text"), "強化");
    EXPECT_EQ(text("Btn_Offerwall_Text"), "オファー");
    ASSERT_TRUE(Open("Group_Index"));
    EXPECT_EQ(text("Tab_Normal_Text"), "ノーマル");
    game.Back();
    ASSERT_TRUE(Open("Group_Enhance"));
    EXPECT_EQ(text("Caption_0"), "攻撃力");
}

}  // namespace
