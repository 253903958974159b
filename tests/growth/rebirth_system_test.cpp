/*
 * Takes the rebirth panel through opening, choosing a step and confirming, with a clock the tests
 * set by hand. Choosing a step stores it in the panel's data and opens the confirm popup;
 * confirming checks the conditions again, then lowers the stage, credits souls, uses up one of the
 * day's rebirths and starts a ten second cooldown. A confirm given while combat is busy waits and
 * is taken in a later frame. The remaining tests cover the label with the countdown or daily count
 * and the effect shown for the stage reached.
 */
#include "growth/rebirth_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/get_item_popup.h"
#include "growth/text_format.h"
#include "shell/game_util_text.h"
#include "platform/manual_calendar_clock.h"
#include "tests/growth/growth_scene_test.h"

namespace {

class RebirthSystemTest : public growthtest::GrowthSceneTest {
  protected:
    RebirthSystemTest() {
        // Time comes from the manual clock, so the cooldown moves only when a test sets it.
        // Analytics events are collected in a list instead of being sent.
        rebirth->links.serverNow = [this] { return clock.Now(); };
        rebirth->links.logEvent = [this](const std::string& name) { events.push_back(name); };
        record().dr_dailyRebirthCount = 15;
        record().dr_dailyRebirthTime = RebirthSystem::kReady;
    }

    // Opens the panel at the stage, chooses step n and confirms.
    void Rebirth(int32_t stage, int32_t n) {
        // The stage has to be set first, because both opening the panel and choosing a step read
        // it.
        record().stage = stage;
        rebirth->Init();
        rebirth->Rebirth_Do(n);
        rebirth->Rebirth_Yes();
    }

    platform::ManualCalendarClock clock{platform::DateTime::FromCivil(2026, 3, 1, 12, 0, 0).Value()};
    std::vector<std::string> events;
    GetItemPopup* popup = GetItemPopup::Create(canvas);
    RebirthSystem* rebirth = RebirthSystem::Create(canvas);
};

TEST_F(RebirthSystemTest, AStepIsOfferedOnlyOnceTheStageIsBeyondIt) {
    struct Case {
        int32_t stage;
        int32_t n;
        bool opens;
        int32_t rewind;
        int32_t souls;
    };
    // The stage must be strictly greater than the step: 101 allows 100, but 100 does not. The
    // value 300 matches no step. A refusal must also leave the stored step at zero, even right
    // after a round that chose one.
    const Case cases[] = {
        {101, 100, true, 100, 20},  {100, 100, false, 0, 0},       {500, 500, false, 0, 0},
        {501, 500, true, 500, 125}, {1001, 1000, true, 1000, 300}, {1000, 1000, false, 0, 0},
        {5000, 300, false, 0, 0},
    };
    for (const Case& c : cases) {
        record().stage = c.stage;
        rebirth->Init();
        // A refusal in an earlier round leaves the message box open, which would make the check
        // below meaningless.
        notice->Group_Notice->SetActive(false);
        rebirth->Rebirth_Do(c.n);
        EXPECT_EQ(rebirth->RebirthPopup->activeSelf(), c.opens) << c.stage << " " << c.n;
        EXPECT_EQ(rebirth->data.RewindStageCount, c.rewind);
        EXPECT_EQ(rebirth->data.GetSoul, c.souls);
        // A step refused for the stage says which stage it needs; a value that is no step says nothing.
        const bool told = !c.opens && c.n != 300;
        EXPECT_EQ(notice->Group_Notice->activeSelf(), told) << c.stage << " " << c.n;
        if (told) {
            EXPECT_EQ(notice->Btn_Notice_Text->text, GameUtil::ReplaceCount(c.n, Text("UI_GAME_033")));
        }
        rebirth->RebirthPopup->SetActive(false);
    }
}

TEST_F(RebirthSystemTest, AStepChosenDuringTheCooldownTellsTheTimeLeft) {
    // Leaves the stage at 600, still beyond step 100, so only the cooldown can refuse the second
    // choice. Three of its ten seconds pass, which leaves 0:07.
    Rebirth(700, 100);
    clock.Set(platform::DateTime::FromCivil(2026, 3, 1, 12, 0, 3).Value());
    notice->Group_Notice->SetActive(false);
    rebirth->Init();
    rebirth->Rebirth_Do(100);
    EXPECT_FALSE(rebirth->RebirthPopup->activeSelf());
    ASSERT_TRUE(notice->Group_Notice->activeSelf());
    EXPECT_EQ(notice->Btn_Notice_Text->text, TextFormat::Fill(Text("UI_GAME_034"), {"0:07"}));
}

TEST_F(RebirthSystemTest, TheConfirmTextNamesTheStagesAndTheSouls) {
    record().stage = 600;
    rebirth->Rebirth_Do(500);
    const std::string text = rebirth->RebirthPopupText->text;
    // Both numbers are searched with their colour tags, so a 500 or 125 elsewhere in the text
    // would not count.
    EXPECT_NE(text.find("<color=cyan>500</color>"), std::string::npos) << text;
    EXPECT_NE(text.find("<color=cyan>125</color>"), std::string::npos) << text;
    EXPECT_NE(text.find('\n'), std::string::npos);
}

TEST_F(RebirthSystemTest, ARebirthSendsTheStageBackForSoulsAndStartsTheCooldown) {
    Rebirth(500, 100);

    EXPECT_EQ(record().stage, 400);
    EXPECT_EQ(record().soul, 20);
    EXPECT_EQ(record().dr_dailyRebirthCount, 14);
    EXPECT_EQ(record().dr_dailyRebirthTime, "03/01/2026 12:00:00");
    EXPECT_TRUE(combat->isStageInitialize);
    EXPECT_EQ(combat->nowSTAGE.stageNumber, 0);  // the new stage starts after its intro
    EXPECT_FALSE(rebirth->RebirthPopup->activeSelf());
    EXPECT_FALSE(rebirth->Group_Rebirth->activeSelf());
    ASSERT_EQ(popup->queue().size(), 1u);
    EXPECT_EQ(popup->queue().front().name, Text("UI_DEFAULT_085"));
    EXPECT_EQ(popup->queue().front().Line_01, Text("UI_ETC_078"));
    EXPECT_EQ(events, (std::vector<std::string>{"Rebirth 100"}));
    // The choice is cleared once taken, so another confirm finds no step to carry out.
    EXPECT_EQ(rebirth->data.RewindStageCount, 0);
}

TEST_F(RebirthSystemTest, TheConfirmRefusesWhatCanNoLongerBeTaken) {
    struct Case {
        const char* what;
        int32_t stage;
        int32_t chosen;
        int32_t count;
        const char* time;
    };
    // Each case breaks one condition and keeps the others met. The last one began its cooldown
    // five seconds before the fixture's noon, so half of it is still to run.
    const Case cases[] = {
        {"no step chosen", 800, 0, 5, RebirthSystem::kReady},
        {"stage no longer beyond", 100, 100, 5, RebirthSystem::kReady},
        {"none left today", 800, 100, 0, RebirthSystem::kReady},
        {"cooldown running", 800, 100, 5, "03/01/2026 11:59:55"},
    };
    for (const Case& c : cases) {
        record().stage = c.stage;
        record().soul = 0;
        record().dr_dailyRebirthCount = c.count;
        record().dr_dailyRebirthTime = c.time;
        // The step is planted directly, because Rebirth_Do would itself refuse some of these cases
        // and the confirm's own checks would go untested.
        rebirth->data = {};
        for (const RebirthStep& step : RebirthSystem::kSteps) {
            if (step.RewindStageCount == c.chosen) rebirth->data = step;
        }
        rebirth->RebirthPopup->SetActive(true);
        rebirth->Rebirth_Yes();
        EXPECT_EQ(record().stage, c.stage) << c.what;
        EXPECT_EQ(record().soul, 0) << c.what;
        EXPECT_EQ(record().dr_dailyRebirthCount, c.count) << c.what;
        // A refusal closes the popup, unlike the confirm that waits for combat to become free.
        EXPECT_FALSE(rebirth->RebirthPopup->activeSelf()) << c.what;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(RebirthSystemTest, TheConfirmWaitsWhileAStageSequenceOrADungeonRuns) {
    struct Case {
        const char* what;
        bool starting;
        bool clearing;
        CombatType type;
    };
    // Each case sets one blocking condition by itself, so each of the three must hold the confirm
    // back alone.
    const Case cases[] = {
        {"stage start", true, false, CombatType::Normal},
        {"stage clear", false, true, CombatType::Normal},
        {"dungeon", false, false, CombatType::Dungeon},
    };
    for (const Case& c : cases) {
        combat->isStageInitialize = c.starting;
        combat->isStageClearAnimate = c.clearing;
        combat->combatType = c.type;
        record().stage = 700;
        rebirth->Rebirth_Do(500);
        rebirth->Rebirth_Yes();
        EXPECT_EQ(record().stage, 700) << c.what;
        EXPECT_EQ(record().dr_dailyRebirthCount, 15) << c.what;
        EXPECT_TRUE(rebirth->RebirthPopup->activeSelf()) << c.what;
    }
    // The confirm given meanwhile is taken once the stage runs, without another tap.
    combat->isStageInitialize = false;
    combat->isStageClearAnimate = false;
    combat->combatType = CombatType::Normal;
    RunFrames(1);
    // Three confirms were given in the loop, yet the stage falls by a single step: 700 - 500 =
    // 200.
    EXPECT_EQ(record().stage, 200);
    EXPECT_FALSE(rebirth->RebirthPopup->activeSelf());

    // Closing the popup drops a waiting confirm.
    combat->isStageInitialize = true;
    // The rebirth just taken started a cooldown. Without this reset it would refuse the next
    // choice, and the stage would stay at 700 for the wrong reason.
    record().dr_dailyRebirthTime = RebirthSystem::kReady;
    record().stage = 700;
    rebirth->Rebirth_Do(500);
    rebirth->Rebirth_Yes();
    rebirth->RebirthPopup->SetActive(false);
    combat->isStageInitialize = false;
    // Combat is free again, so a confirm still waiting would be carried out in these frames.
    RunFrames(2);
    EXPECT_EQ(record().stage, 700);
}

TEST_F(RebirthSystemTest, TheLastRebirthOfTheDayClosesThePanel) {
    record().dr_dailyRebirthCount = 1;
    Rebirth(300, 100);
    EXPECT_EQ(record().dr_dailyRebirthCount, 0);
    // With none left today, opening again must close the panel and explain why in the message box.
    rebirth->Init();
    EXPECT_FALSE(rebirth->Group_Rebirth->activeSelf());
    EXPECT_TRUE(notice->Group_Notice->activeSelf());
    EXPECT_EQ(notice->Btn_Notice_Text->text, Text("UI_NOTICE_008"));
}

TEST_F(RebirthSystemTest, TheLabelCountsTheCooldownDownThenShowsTheCount) {
    Rebirth(500, 100);
    struct Case {
        int64_t secondsAfter;
        const char* label;
        bool white;
    };
    // The label counts whole seconds down from ten. At exactly ten seconds the cooldown is over:
    // the count appears, 14 of 15 after one rebirth, and the icon turns white again.
    const Case cases[] = {
        {0, "0:10", false}, {1, "0:09", false}, {5, "0:05", false}, {9, "0:01", false}, {10, "14/15", true}};
    for (const Case& c : cases) {
        clock.Set(platform::DateTime::FromCivil(2026, 3, 1, 12, 0, 0).Value().AddSeconds(c.secondsAfter));
        rebirth->RefreshAdsRemainCount();
        EXPECT_EQ(rebirth->remainCountUI->text, c.label) << c.secondsAfter;
        EXPECT_EQ(rebirth->spt_RewardRebirth_Video->color == engine::Color::white(), c.white);
    }
    // Refreshing the label after the cooldown also writes the ready mark back to the record.
    EXPECT_EQ(record().dr_dailyRebirthTime, RebirthSystem::kReady);
}

TEST_F(RebirthSystemTest, TheLabelShowsTheDailyCapOfThePackageState) {
    struct Case {
        bool packageOnOffer;
        int32_t count;
        const char* time;
        std::string label;
    };
    // The daily cap is 15 while the package is on offer and 30 otherwise. A time that cannot be
    // read counts as no cooldown, and a count of zero shows a text instead of "0/15".
    const Case cases[] = {
        {true, 15, RebirthSystem::kReady, "15/15"},
        {false, 12, RebirthSystem::kReady, "12/30"},
        {true, 3, "not a time", "3/15"},
        {true, 0, RebirthSystem::kReady, Text("UI_DEFAULT_107")},
    };
    for (const Case& c : cases) {
        record().one_comandepackage = c.packageOnOffer;
        record().dr_dailyRebirthCount = c.count;
        record().dr_dailyRebirthTime = c.time;
        rebirth->RefreshAdsRemainCount();
        EXPECT_EQ(rebirth->remainCountUI->text, c.label);
    }
}

TEST_F(RebirthSystemTest, TheLabelRefreshesOnceASecondUnlessCombatIsPaused) {
    EXPECT_EQ(rebirth->remainCountUI->text, "15/15");
    record().dr_dailyRebirthCount = 7;
    combat->isCombatPause = true;
    // Two seconds of pause, long enough for two refreshes if the pause did not hold them back.
    RunFrames(80);
    EXPECT_EQ(rebirth->remainCountUI->text, "15/15");
    combat->isCombatPause = false;
    // 38 frames are 0.95 s, just short of a second; four more make 1.05 s. The paused time must
    // not count, or the label would change as soon as the pause ends.
    RunFrames(38);
    EXPECT_EQ(rebirth->remainCountUI->text, "15/15");
    RunFrames(4);
    EXPECT_EQ(rebirth->remainCountUI->text, "7/15");
}

TEST_F(RebirthSystemTest, OpeningThePanelPlaysTheEffectOfTheStageBand) {
    struct Case {
        int32_t stage;
        bool p100, p500, p1000;
        float progress;
    };
    // The bands are 101 to 500, 501 to 1000 and above 1000, with no effect up to 100. The slider
    // stops at 1000, so stage 4000 shows 1000. The panel is reused between cases, so an earlier
    // band's effect has to stop when the next one starts.
    const Case cases[] = {
        {100, false, false, false, 100}, {101, true, false, false, 101},   {500, true, false, false, 500},
        {501, false, true, false, 501},  {1000, false, true, false, 1000}, {4000, false, false, true, 1000},
    };
    for (const Case& c : cases) {
        record().stage = c.stage;
        rebirth->Init();
        EXPECT_TRUE(rebirth->Group_Rebirth->activeSelf());
        EXPECT_EQ(rebirth->ps_100->isEmitting(), c.p100) << c.stage;
        EXPECT_EQ(rebirth->ps_500->isEmitting(), c.p500) << c.stage;
        EXPECT_EQ(rebirth->ps_1000->isEmitting(), c.p1000) << c.stage;
        EXPECT_EQ(rebirth->slider_Progress->value(), c.progress);
    }
}

TEST_F(RebirthSystemTest, TheAnalyticsEventNamesTheStepTaken) {
    // The largest step takes 1000 stages from 2500 and pays 300 souls; the event name carries the
    // step, not the stage.
    Rebirth(2500, 1000);
    EXPECT_EQ(record().stage, 1500);
    EXPECT_EQ(record().soul, 300);
    EXPECT_EQ(events, (std::vector<std::string>{"Rebirth 1000"}));
}

}  // namespace
