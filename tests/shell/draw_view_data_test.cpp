/*
 * Checks the registry that ties window objects to role names and passes some of them on to the
 * list the back key works through. Register takes the role from the object's name; afterwards Find
 * and the field of that name return the same object. HideMenuWindows and Show then act on what has
 * been registered. The shared scene fixture supplies views, hud, canvas and AddWindow.
 */
#include "shell/draw_view_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "tests/shell/menu_scene_test.h"

namespace {

using DrawViewDataTest = shelltest::MenuSceneTest;

TEST_F(DrawViewDataTest, WindowsJoinUnderTheirRoleNames) {
    EXPECT_EQ(DrawView_Data::I(), views);
    engine::GameObject* shop = AddWindow("Group_Shop");
    engine::GameObject* boss = AddWindow("Group_WorldBoss");
    EXPECT_EQ(views->Group_Shop, shop);
    EXPECT_EQ(views->Group_WorldBoss, boss);
    EXPECT_EQ(views->Find("Group_Shop"), shop);
    // A role without a window and a name that is no role both give nullptr, so Find alone cannot
    // tell them apart.
    EXPECT_EQ(views->Find("Group_Rank"), nullptr);
    EXPECT_EQ(views->Find("Group_Nowhere"), nullptr);
}

TEST_F(DrawViewDataTest, ANameThatIsNoRoleIsRefused) {
    engine::LogCapture log;
    const int before = views->revision();
    // Built directly, without AddWindow, so that the result of Register can be checked here. This
    // refusal and the one for nullptr log one error each.
    engine::GameObject* stray = UiBuilder::Panel(canvas, "Group_Stray", kWindowBox)->gameObject();
    EXPECT_FALSE(views->Register(stray));
    EXPECT_FALSE(views->Register(nullptr));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(views->revision(), before);
    EXPECT_TRUE(hud->popupList.empty());
}

TEST_F(DrawViewDataTest, TheBackKeyClosesMenuWindowsButNotBoxesAnsweredByTheirButtons) {
    const char* closedByBack[] = {"Group_Setting", "Group_Shop",  "Group_Achievement", "Group_MailBox",
                                  "Group_Dungeon", "Group_Index", "Group_Enhance",     "Group_Rebirth",
                                  "Group_Attend",  "Group_Rank"};
    const char* keptOpen[] = {"Group_Notice", "Group_Dialog", "Group_LostTimePrice", "Group_Cheat",
                              "Group_WorldBoss"};
    std::vector<engine::GameObject*> expected;
    // popupList keeps the order in which windows joined and is compared element by element, so
    // expected is filled in that same order.
    for (const char* name : closedByBack) expected.push_back(AddWindow(name));
    for (const char* name : keptOpen) AddWindow(name);
    EXPECT_EQ(hud->popupList, expected);
}

TEST_F(DrawViewDataTest, RegisteringARoleAgainReplacesTheOldWindowEverywhere) {
    engine::GameObject* first = AddWindow("Group_Shop");
    views->Register(first);
    EXPECT_EQ(hud->popupList.size(), 1u) << "the same root joins once";
    // A new object under an old name takes over the role. The first root has to leave popupList as
    // well, or the back key would still hold a window the role no longer points to.
    engine::GameObject* second = AddWindow("Group_Shop");
    EXPECT_EQ(views->Group_Shop, second);
    EXPECT_EQ(hud->popupList, std::vector<engine::GameObject*>{second});
}

TEST_F(DrawViewDataTest, HidingTheMenuWindowsLeavesTheWorldBossAndCheatScreens) {
    const char* names[] = {"Group_Setting",       "Group_Notice",  "Group_Shop",     "Group_Achievement",
                           "Group_MailBox",       "Group_Dungeon", "Group_Index",    "Group_Enhance",
                           "Group_Rebirth",       "Group_Attend",  "Group_Dialog",   "Group_Rank",
                           "Group_LostTimePrice", "Group_Cheat",   "Group_WorldBoss"};
    // AddWindow leaves a window inactive, so each is switched on first; otherwise the hidden ones
    // would pass even if HideMenuWindows did nothing.
    for (const char* name : names) AddWindow(name)->SetActive(true);
    views->HideMenuWindows();
    for (const char* name : names) {
        // As a string_view, role is compared by its characters; == on two const char* would
        // compare addresses.
        const std::string_view role = name;
        const bool stays = role == "Group_Cheat" || role == "Group_WorldBoss";
        EXPECT_EQ(views->Find(name)->activeSelf(), stays) << name;
    }
}

TEST_F(DrawViewDataTest, AWindowOpensThroughItsOwnShowActionWhenItHasOne) {
    int opened = 0;
    engine::GameObject* rebirth =
        AddWindow("Group_Rebirth", {.show = [&opened] { ++opened; }, .mark = nullptr});
    engine::GameObject* shop = AddWindow("Group_Shop");
    views->Show(rebirth);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(rebirth->activeSelf()) << "the action decides whether the window shows";
    views->Show(shop);
    EXPECT_TRUE(shop->activeSelf());
}

}  // namespace
