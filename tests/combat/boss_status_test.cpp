// The boss timer: what holds it, its text, the warning beep, the give-up button and the retry icon.

#include "combat/boss_status.h"
#include "combat/enemy_receiver.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using BossTimerTest = CombatSceneTest;

// Stage 5 is a boss stage. The first run ends one frame after the scene intro wait, and the second
// stops two frames short of the boss wait, so the timer must still be at its limit. Only once both
// the stage set-up and the boss animation are over does it fall.
TEST_F(BossTimerTest, TheTimerStandsStillThroughTheBossWaitTheIntroAndAPause) {
    record().stage = 5;
    combat->InitPlayerCombat();
    RunSeconds(combat->waitTime_SceneIntro + kFrame);
    ASSERT_TRUE(combat->isStageInitialize);
    ASSERT_TRUE(combat->boss->isAnimation);
    RunSeconds(combat->waitTime_SceneBoss - 2 * kFrame);
    EXPECT_EQ(parts.bossStatus->time, BossStatus::BossTimeLimit) << "boss wait and intro";

    ASSERT_TRUE(RunUntil([this] { return !combat->isStageInitialize && !combat->boss->isAnimation; }, 2));
    RunFrames(4);
    const float running = parts.bossStatus->time;
    EXPECT_LT(running, BossStatus::BossTimeLimit);
    combat->isCombatPause = true;
    RunSeconds(3);
    EXPECT_EQ(parts.bossStatus->time, running);
}

// The fill is the time over the 20 s limit: 19.5 / 20 = 0.975. A last frame can leave -0.01 s,
// which must read "0.0" and not "-0.0", while the fill keeps its small negative value of -0.0005.
TEST_F(BossTimerTest, TheTimerTextShowsOneDecimalAndNeverANegativeZero) {
    struct Case {
        float time;
        const char* text;
        float fill;
    };
    for (const Case& c : {Case{19.5f, "19.5", 0.975f}, Case{20, "20.0", 1}, Case{-0.01f, "0.0", -0.0005f}}) {
        parts.bossStatus->time = c.time;
        parts.bossStatus->RefreshTimeratio();
        EXPECT_EQ(parts.bossStatus->Text_TIME_value->text, c.text);
        EXPECT_FLOAT_EQ(parts.bossStatus->Spt_Time_Value->fillAmount, c.fill);
    }
}

// From 6.5 s, the 6 s mark comes after 0.5 s and the first beep 2 s later, with 4 s left. The
// checks fall at 2.4 s (none), 2.6 s (one) and 4.6 s (two).
TEST_F(BossTimerTest, TheWarningBeepsTwoSecondsAfterSixLeftAndEveryTwoSecondsThen) {
    StartStage(5);
    parts.bossStatus->time = 6.5f;
    RunSeconds(0.5f + 1.9f);
    EXPECT_EQ(Plays("sfx_battle_boss_empty_time"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Plays("sfx_battle_boss_empty_time"), 1);
    RunSeconds(2);
    EXPECT_EQ(Plays("sfx_battle_boss_empty_time"), 2);
}

TEST_F(BossTimerTest, GivingUpActsAsATimeOutOnTheNextFrame) {
    StartStage(5);
    RunSeconds(5);
    ASSERT_FALSE(RetryShowing());
    combat->ExitBossRoom();
    RunFrames(1);
    EXPECT_TRUE(RetryShowing());
    EXPECT_TRUE(combat->isStageInitialize);
    EXPECT_EQ(parts.bossStatus->BossRetryIcon->sprite, parts.bossStatus->BossIcon->sprite);
}

TEST_F(BossTimerTest, ALeftoverTimeRunsOutInNormalWavesWithoutEffect) {
    // The high attack level lets the boss fall within the 5 s allowed below, while most of the 8 s
    // are still on the timer.
    SetAttackLevel(1000);
    StartStage(5);
    parts.bossStatus->time = 8;
    ASSERT_TRUE(RunUntil([this] { return record().stage == 6 && !combat->isStageInitialize; }, 5));
    RunSeconds(10);
    EXPECT_LE(parts.bossStatus->time, 0);
    EXPECT_FALSE(RetryShowing());
    EXPECT_EQ(Plays("sfx_battle_boss_empty_time"), 0);
}

// Entering passes a row and its hit points: the bars refill from 0.25 and 3 s to full, and 2500
// hit points read "2.50a". Leaving passes no row: the name is cleared and the hit points read 0,
// but the remaining 7.5 s stay, so the time bar shows 7.5 / 20 = 0.375.
TEST_F(BossTimerTest, TheDungeonFormOfTheBarShowsAFullTimerEnteringAndAnEndedFightLeaving) {
    Dungeon row;
    row.objectName = "dungeon_boss";
    BossStatus& status = *parts.bossStatus;
    status.time = 3;
    status.SetHPratio(0.25f);
    combat->BossStatusReset(&row, false, mpz_class(2500));
    EXPECT_EQ(status.Text_BOSS_Name->text, "dungeon_boss");
    EXPECT_EQ(status.Text_TIME_value->text, "20.0");
    EXPECT_EQ(combat->boss->Text_HP_value->text, "2.50a");
    EXPECT_EQ(status.Spt_HP_Value->fillAmount, 1);
    EXPECT_EQ(status.Spt_Time_Value->fillAmount, 1);
    EXPECT_EQ(status.time, BossStatus::BossTimeLimit);

    status.time = 7.5f;
    combat->BossStatusReset(nullptr, true, mpz_class(0));
    EXPECT_EQ(status.Text_BOSS_Name->text, "");
    EXPECT_EQ(combat->boss->Text_HP_value->text, "0");
    EXPECT_EQ(status.time, 7.5f) << "kept";
    EXPECT_EQ(status.Text_TIME_value->text, "7.5");
    EXPECT_FLOAT_EQ(status.Spt_Time_Value->fillAmount, 7.5f / BossStatus::BossTimeLimit);
}

}  // namespace
}  // namespace combattest
