/*
 * Builds all growth panels in one call, as the game scene would hold them, and checks how they
 * work together: which one receives a tap when several overlap, which start hidden, and whether
 * the HUD's reward link reaches the popup.
 */
#include "growth/growth_scene.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "shell/draw_view_data.h"
#include "tests/growth/growth_scene_test.h"

namespace {

class GrowthSceneBuildTest : public growthtest::GrowthSceneTest {
  protected:
    GrowthSceneBuildTest() { RunFrames(1); }

    // The panels join the menu windows.
    DrawView_Data* windows = DrawView_Data::Create(canvas);
    // Members are initialised in declaration order, so the menu windows above must stay declared
    // before this.
    GrowthScene::Components made = GrowthScene::Build(canvas);
};

TEST_F(GrowthSceneBuildTest, ATapOnTheRewardPopupOverAnOpenPanelReachesThePopup) {
    auto row = AddRow(0, EquipTableType::normal);
    made.codex->MakeReceiver(row);
    made.codex->OpenCodex();
    made.enhance->gameObject()->SetActive(true);
    RunFrames(1);
    made.popup->PushQueue(GetItemPopup::Make_Gid("first", "", "", "", ""));
    made.popup->PushQueue(GetItemPopup::Make_Gid("second", "", "", "", ""));

    engine::Input::PressPointer(made.popup->pivot->transform().worldRect().center());
    RunFrames(1);
    EXPECT_EQ(made.popup->Text_ItemName->text, "second");
    // Together with the popup having advanced, this shows the tap did not also select the codex
    // slot beneath it.
    EXPECT_EQ(made.codex->showData, nullptr);
}

TEST_F(GrowthSceneBuildTest, ThePanelsStartHiddenAndTheHudAnnouncesThroughThePopup) {
    EXPECT_FALSE(made.enhance->gameObject()->activeSelf());
    EXPECT_FALSE(made.rebirth->Group_Rebirth->activeSelf());
    EXPECT_FALSE(made.codex->pivot_Group_Index->activeSelf());
    EXPECT_TRUE(made.popup->IsClosed());
    EXPECT_EQ(EnhanceSystem::Instance(), made.enhance);

    RunFrames(1);
    // Stops the test here if the link is unset, since calling an empty function would throw.
    ASSERT_TRUE(hud->links.pushRewardPopup);
    hud->links.pushRewardPopup("Potion", "", "", "", "");
    EXPECT_FALSE(made.popup->IsClosed());
}

}  // namespace
