/*
 * Drives the menu bar the way a player does: windows are registered, a frame lets the bar build
 * its buttons, and a tap in the next frame opens or closes a window. The tests then read the
 * button positions, the active state of the windows and the HUD's isOpenUI flag. They also cover
 * the marks that are attached to buttons and the rule that keeps tall windows clear of the bar. A
 * frame has to run between registering a window and asking for its button.
 */
#include "shell/menu_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell/menu_scene_test.h"

namespace {

class MenuBarTest : public shelltest::MenuSceneTest {
  protected:
    // One frame runs with no window registered, so the buttons seen later come from windows added
    // while the bar is already running.
    MenuBarTest() { RunFrames(1); }

    // A tap in the middle of the window's bar button, run in the next frame.
    void Tap(const char* window) {
        // A failed ASSERT leaves only this helper, not the calling test; it is here so that a
        // missing button is reported instead of being dereferenced.
        engine::Button* button = bar->ButtonOf(window);
        ASSERT_NE(button, nullptr) << window;
        engine::Input::PressPointer(button->transform().worldRect().center());
        RunFrames(1);
    }
    // Sorts by the x position on screen, because the order of the children need not be the order
    // in which they are laid out.
    std::vector<std::string> ButtonsLeftToRight() const {
        std::vector<std::string> names;
        for (const engine::GameObject* child : bar->gameObject()->children()) names.push_back(child->name());
        std::sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
            return bar->gameObject()->FindChild(a)->transform().anchoredPosition().x <
                   bar->gameObject()->FindChild(b)->transform().anchoredPosition().x;
        });
        return names;
    }

    MenuBar* bar = MenuBar::Create(canvas);
};

// Rebirth is registered before Enhance but stands to the right of it, and Index, added later, goes
// between them. The place comes from the bar's own order, not from the time of registration.
TEST_F(MenuBarTest, RegisteredMenuWindowsGetButtonsInBarOrder) {
    AddWindow("Group_Rebirth");
    AddWindow("Group_Enhance");
    AddWindow("Group_Notice");
    RunFrames(1);
    EXPECT_EQ(ButtonsLeftToRight(), (std::vector<std::string>{"Btn_Group_Enhance", "Btn_Group_Rebirth"}));
    EXPECT_EQ(bar->ButtonOf("Group_Notice"), nullptr) << "the message box has no menu button";

    AddWindow("Group_Index");
    RunFrames(1);
    EXPECT_EQ(ButtonsLeftToRight(),
              (std::vector<std::string>{"Btn_Group_Enhance", "Btn_Group_Index", "Btn_Group_Rebirth"}));
}

TEST_F(MenuBarTest, EachButtonOpensItsWindowAndClosesTheOneOpenBefore) {
    const char* names[] = {"Group_Enhance", "Group_Index", "Group_Rebirth", "Group_Dungeon", "Group_Setting"};
    for (const char* name : names) AddWindow(name);
    RunFrames(1);
    engine::GameObject* before = nullptr;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Cleared before each tap, so the true value checked below must have been set by this tap
        // and not by an earlier one.
        hud->isOpenUI = false;
        Tap(name);
        EXPECT_TRUE(views->Find(name)->activeSelf());
        EXPECT_TRUE(hud->isOpenUI);
        // Null in the first round, when no window has been opened yet.
        if (before) {
            EXPECT_FALSE(before->activeSelf());
        }
        before = views->Find(name);
    }
    // Group_Setting was the last name in the list, so before still points at it and this tap meets
    // an open window.
    Tap("Group_Setting");
    EXPECT_FALSE(before->activeSelf()) << "a second tap closes the window";
    EXPECT_FALSE(hud->isOpenUI);
}

// The button looks its window up by role at the moment of the tap. A pointer kept from the first
// registration would open the replaced window.
TEST_F(MenuBarTest, AButtonOpensTheWindowItsRoleNamesNow) {
    engine::GameObject* first = AddWindow("Group_Shop");
    RunFrames(1);
    engine::GameObject* second = AddWindow("Group_Shop");
    RunFrames(1);
    Tap("Group_Shop");
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(first->activeSelf());
}

// A show callback takes the place of plain activation. This one only counts, so the window is
// asked once and stays hidden.
TEST_F(MenuBarTest, AWindowThatRefusesToOpenStaysClosed) {
    int asked = 0;
    engine::GameObject* rebirth =
        AddWindow("Group_Rebirth", {.show = [&asked] { ++asked; }, .mark = nullptr});
    RunFrames(1);
    Tap("Group_Rebirth");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(rebirth->activeSelf());
}

// The mark for Enhance is handed over at registration, while those for Index and Dungeon belong to
// the HUD; all three must become children of their buttons.
TEST_F(MenuBarTest, MarksSitOnTheButtonsOfTheirWindows) {
    engine::GameObject* upgradeMark =
        UiBuilder::Panel(canvas, "Spt_NewMark", {{0, 0}, {28, 28}})->gameObject();
    AddWindow("Group_Enhance", {.show = {}, .mark = upgradeMark});
    AddWindow("Group_Index");
    AddWindow("Group_Dungeon");
    RunFrames(1);
    const std::pair<engine::GameObject*, const char*> marks[] = {{upgradeMark, "Group_Enhance"},
                                                                 {hud->Mark_Index, "Group_Index"},
                                                                 {hud->Mark_Dungeon, "Group_Dungeon"}};
    for (const auto& [mark, window] : marks) {
        SCOPED_TRACE(window);
        const engine::Rect button = bar->ButtonOf(window)->transform().worldRect();
        const engine::Rect placed = mark->transform().worldRect();
        EXPECT_EQ(mark->parent(), bar->ButtonOf(window)->gameObject());
        // With both the lowest and the highest corner inside the button, the whole rectangle of
        // the mark is inside.
        EXPECT_TRUE(button.Contains(placed.min()) && button.Contains(placed.max()));
    }
}

TEST_F(MenuBarTest, TheBackKeyClosesAWindowTheBarOpened) {
    engine::GameObject* upgrade = AddWindow("Group_Enhance");
    RunFrames(1);
    Tap("Group_Enhance");
    Press(engine::Input::kBackKey);
    EXPECT_FALSE(upgrade->activeSelf());
    EXPECT_FALSE(ExitShowing());
}

TEST_F(MenuBarTest, WindowsReachingIntoTheBarAreMovedUpToItsTopOnly) {
    struct Case {
        float y, height, movedTo;
    };
    // The lower edge is y minus half the height. The first window reaches down to -330 - 310 =
    // -640 and is raised until that edge meets kTop, which puts its centre at kTop + 310. The
    // others end at -500 and -544 and keep their place; x stays 25 throughout.
    const Case cases[] = {{-330, 620, MenuBar::kTop + 310}, {0, 1000, 0}, {-44, 1000, -44}};
    for (const Case& c : cases) {
        engine::GameObject* window =
            UiBuilder::Panel(canvas, "window", {{25, c.y}, {300, c.height}})->gameObject();
        MenuBar::KeepAbove(window);
        EXPECT_EQ(window->transform().anchoredPosition(), (engine::Vector2{25, c.movedTo})) << c.y;
    }
}

}  // namespace
