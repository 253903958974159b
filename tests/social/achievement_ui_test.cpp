/*
 * Checks the achievement panel: how a row shows its section and progress, what a claim pays, when
 * claims are saved, and how tapping or holding the button claims. The fixture fills the table with
 * two ladders of three sections and connects the panel to the HUD and the record. Most tests then
 * set the first row's section and counter through Progress, which redraws the panel, and claim by
 * GetDia or through the button. A claim pays diamonds and raises the section in AchArray, while
 * the counter in AchRecord stays as it is.
 */
#include "social/achievement_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/achievement_button.h"
#include "tests/social/social_test_scene.h"

namespace socialtest {
namespace {

class AchievementUITest : public SocialTestScene {
  protected:
    AchievementUITest() {
        // Sections 0..10 (price 5), 10..20 (price 10) and 20..30 (price 15).
        AddRow(0, "UI_DEFAULT_038");
        AddRow(1, "UI_DEFAULT_038");
        record().AchArray.assign(2, 0);
        panel->AnswerHud(*hud);
        panel->AnswerRecord(*player);
        RunFrames(1);
    }
    // Section i has the goal 10 + 10 * i and the price 5 + 5 * i, so the last one, i = 2, asks for
    // 30 and pays 15. BuildSheet works from these fields and so has to run after they are set; its
    // callback returns texts unchanged.
    void AddRow(int32_t index, const char* key) {
        Achievement row;
        row.IndexOfList = index;
        row.LocalizationTextKey = key;
        row.etcValue = "goal [N]";
        row.sheet_Index_Max = 3;
        row.sheet_Section_StartPoint = 10;
        row.sheet_Section_dist = 10;
        row.sheet_Default_Price = 5;
        row.sheet_IndexPer_Price = 5;
        row.BuildSheet([](const std::string& text) { return text; });
        etc->list.push_back(row);
    }
    AchReceiver* Row(size_t i) { return panel->list[i]; }
    void Progress(int32_t section, int32_t counter) {
        record().AchArray[0] = section;
        record().AchRecord[0] = counter;
        panel->Init();
    }

    // Created by its initialiser, so the panel already exists when the constructor body connects
    // it.
    AchievementUI* panel = AchievementUI::Create(canvas);
};

TEST_F(AchievementUITest, RowShowsItsSectionProgressAndClaimability) {
    struct Case {
        int32_t section, counter;
        const char* progress;
        float fill;
        bool claimable;
        const char* price;
    };
    // The fill counts from the section's start and may pass 1: counter 25 in section 1 gives (25 -
    // 10) / 10 = 1.5. Sections 3 and 7 lie beyond the ladder, so they show the last goal and price
    // with a full bar and cannot be claimed.
    const Case cases[] = {
        {0, 0, "0 / 10", 0.0f, false, "5"},    {0, 9, "9 / 10", 0.9f, false, "5"},
        {0, 10, "10 / 10", 1.0f, true, "5"},   {1, 25, "25 / 20", 1.5f, true, "10"},
        {2, 25, "25 / 30", 0.5f, false, "15"}, {3, 40, "40 / 30", 1.0f, false, "15"},
        {7, 40, "40 / 30", 1.0f, false, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + "/" + std::to_string(c.counter));
        Progress(c.section, c.counter);
        EXPECT_EQ(Row(0)->Text_Progress_value->text, c.progress);
        EXPECT_FLOAT_EQ(Row(0)->Spt_Ach_Pregoress_value->fillAmount, c.fill);
        EXPECT_EQ(Row(0)->Btn_Ach_GetDia->interactable, c.claimable);
        EXPECT_EQ(Row(0)->Text_Ach_GetDia->text, c.price);
        EXPECT_EQ(panel->Spt_NewMark->activeSelf(), c.claimable);
    }
    Progress(1, 25);
    // Sections count from 0 in the record but from 1 on screen, so section 1 is shown as 2; its
    // goal, 20, replaces [N] in the info text.
    EXPECT_EQ(Row(0)->Text_Ach_Name->text, Text("UI_DEFAULT_038") + " 2 " + Text("UI_ETC_008"));
    EXPECT_EQ(Row(0)->Text_Ach_Info->text, "goal 20");
}

TEST_F(AchievementUITest, ClaimPaysTheSectionAndMovesToTheNext) {
    Progress(1, 25);
    Row(0)->GetDia();
    EXPECT_EQ(record().dia, 10);
    EXPECT_EQ(record().AchArray[0], 2);
    EXPECT_EQ(Row(0)->Text_Progress_value->text, "25 / 30");
    EXPECT_FALSE(Row(0)->Btn_Ach_GetDia->interactable);
    Row(0)->GetDia();  // not claimable: nothing more
    EXPECT_EQ(record().dia, 10);
}

// Section 2 is the last, so its claim pays 15 and moves the record to 3, the ladder's length. The
// second claim must stop there, although the counter of 100 is far above every goal.
TEST_F(AchievementUITest, CompletedLadderClaimsNothingMore) {
    Progress(2, 100);
    Row(0)->GetDia();
    Row(0)->GetDia();
    EXPECT_EQ(record().dia, 15);
    EXPECT_EQ(record().AchArray[0], 3);
    EXPECT_FALSE(Row(0)->Btn_Ach_GetDia->interactable);
}

// Each claim restarts the half-second wait, so a burst costs one save request. The third claim is
// followed by 4 + 15 frames, 0.475 s, with no save; three more frames reach 0.55 s and the save is
// there.
TEST_F(AchievementUITest, BurstOfClaimsSavesOnceHalfASecondAfterTheLast) {
    Progress(0, 30);
    const int32_t saves = player->SaveRequestCount();
    for (int claim = 0; claim < 3; ++claim) {
        Row(0)->GetDia();
        RunFrames(4);  // 0.1 s apart
    }
    EXPECT_EQ(record().dia, 5 + 10 + 15);
    EXPECT_EQ(player->SaveRequestCount(), saves);
    RunFrames(15);  // 0.475 s after the third claim
    EXPECT_EQ(player->SaveRequestCount(), saves);
    RunFrames(3);
    EXPECT_EQ(player->SaveRequestCount(), saves + 1);
    RunFrames(40);
    EXPECT_EQ(player->SaveRequestCount(), saves + 1);
}

TEST_F(AchievementUITest, TapClaimsOnceOnTheNextFrame) {
    panel->pivot->SetActive(true);
    Progress(0, 30);
    RunFrames(2);  // the button's start delay
    Row(0)->Btn_Ach_GetDia->Click();
    // The click itself pays nothing; the button claims on its next frame. The long run afterwards
    // shows that a tap does not start the repeat, though two more sections are due.
    EXPECT_EQ(record().dia, 0);
    RunFrames(1);
    EXPECT_EQ(record().dia, 5);
    RunFrames(40);
    EXPECT_EQ(record().dia, 5);
}

TEST_F(AchievementUITest, HoldRepeatsFasterAndStopsWhenNothingIsLeftToClaim) {
    // Three sections are too few to show the repeat speeding up. The sheet has to be built again
    // because it was made from the old length.
    etc->list[0].sheet_Index_Max = 10;
    etc->list[0].BuildSheet([](const std::string& text) { return text; });
    panel->pivot->SetActive(true);
    Progress(0, 60);  // six sections are due
    RunFrames(2);     // the button's start delay
    AchievementButton* hold = Row(0)->Btn_Ach_GetDia->gameObject()->GetComponent<AchievementButton>();
    hold->OnPointerDown();
    std::vector<int> claimFrames;
    for (int frame = 1; frame <= 80; ++frame) {
        // Comparing the section before and after each single frame gives the exact frame of every
        // claim. The button is never released, so six claims in 80 frames also show that the
        // repeat ends by itself.
        const int32_t before = record().AchArray[0];
        RunFrames(1);
        if (record().AchArray[0] != before) claimFrames.push_back(frame);
    }
    ASSERT_EQ(claimFrames.size(), 6u);
    EXPECT_EQ(claimFrames[0], 1);
    const int firstGap = claimFrames[1] - claimFrames[0];
    const int lastGap = claimFrames[5] - claimFrames[4];
    EXPECT_GE(firstGap, 7);  // 0.175 s
    EXPECT_LE(firstGap, 8);
    EXPECT_LE(lastGap, 3);  // down to 0.05 s
    EXPECT_EQ(record().dia, 5 + 10 + 15 + 20 + 25 + 30);
}

TEST_F(AchievementUITest, RaisedCounterRedrawsItsRowAndLightsTheMark) {
    panel->Init();
    EXPECT_FALSE(panel->Spt_NewMark->activeSelf());
    // No Init follows: raising the counter must by itself reach the row and the mark through the
    // connection made in the fixture.
    player->RaiseAchievement(AchType::Attendance, 10);
    EXPECT_TRUE(Row(0)->Btn_Ach_GetDia->interactable);
    EXPECT_TRUE(panel->Spt_NewMark->activeSelf());
    Row(0)->GetDia();
    // 41 frames are 1.025 s, just over the one-second interval at which the mark is checked.
    RunFrames(41);  // the next second's check finds no claimable row
    EXPECT_FALSE(panel->Spt_NewMark->activeSelf());
}

TEST_F(AchievementUITest, RowsWithoutTableRowOrCounterLookEmpty) {
    etc->list[1].IndexOfList = 9;  // beyond the record's nine counters
    panel->Init();
    EXPECT_TRUE(Row(0)->pivot_AchievementData->activeSelf());
    EXPECT_TRUE(Row(1)->pivot_NullAchievementData->activeSelf());
    EXPECT_TRUE(Row(2)->pivot_NullAchievementData->activeSelf());
    EXPECT_FALSE(Row(1)->Btn_Ach_GetDia->interactable);
    // The height counts table rows, so the row that looks empty for lack of a counter is included,
    // while the third, which has no table row, is not.
    EXPECT_FLOAT_EQ(panel->Spt_Deco_Panel->contentSize().y, 2 * AchievementUI::kRowHeight);
}

}  // namespace
}  // namespace socialtest
