// The stage ladder: which rows a wave draws, chaining through bosses (win, time-out, retry), the
// kill report's counters and drops, stage unlocks, and tables that give nothing to fight.

#include <set>

#include "combat/boss_status.h"
#include "combat/enemy_receiver.h"
#include "engine/player_prefs.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using StageFlowTest = CombatSceneTest;

constexpr int32_t kOneShotLevel = 1000;  // a million a shot: every early enemy falls to one

TEST_F(StageFlowTest, EachMonsterSlotDrawsFromTheRowsItsStageAllows) {
    struct Case {
        const char* name;
        int32_t stage;
        bool retry;
        std::array<int32_t, 3> highestRow;
    };
    // The three numbers are the highest row index each monster slot may draw at that stage. Those
    // of the first slot fit (stage - 1) / 5 in whole numbers: 0, 10, 29 and 10.
    const Case cases[] = {
        {"stage 1", 1, false, {0, 0, 0}},
        {"stage 51 of 30 rows", 51, false, {10, 2, 0}},
        {"stage 149 reaches the last rows", 149, false, {29, 6, 1}},
        {"stage 55 replayed after a failed boss", 55, true, {10, 1, 0}},
    };
    combat->SetEnabled(false);  // the attack loop is not under test: nobody dies
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The visible retry button is what marks a failed boss. With it, stage 55 gives a normal
        // wave, although it is a multiple of five and would otherwise bring the boss.
        combat->pivot_BOSS_RetryBtn->SetActive(c.retry);
        std::array<std::set<int32_t>, 3> drawn;
        // Rows vary from wave to wave, so many waves are collected. The sets are ordered, which
        // makes begin the lowest row drawn and rbegin the highest.
        for (int wave = 0; wave < 40; ++wave) {
            combat->INIT_STAGE(c.stage);
            // INIT_STAGE only starts the wave. The monsters' rows are read once isStageInitialize
            // has dropped.
            ASSERT_TRUE(RunUntil([this] { return !combat->isStageInitialize; }, 2));
            ASSERT_EQ(combat->combatType, CombatType::Normal);
            for (size_t i = 0; i < 3; ++i) drawn[i].insert(combat->normals[i]->myData->IndexOfList);
        }
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(*drawn[i].begin(), 0) << "slot " << i;
            EXPECT_EQ(*drawn[i].rbegin(), c.highestRow[i]) << "slot " << i;
        }
    }
}

TEST_F(StageFlowTest, EveryFifthStageIsABossAgainstTheFullTimer) {
    struct Case {
        int32_t stage;
        int32_t bossRow;  // -1: any row, the list being too short
    };
    // Stages 5 and 10 are the first two boss stages and take rows 0 and 1. Stage 15 would need a
    // third row, so either of the two is accepted.
    for (const Case& c : {Case{5, 0}, Case{10, 1}, Case{15, -1}}) {
        SCOPED_TRACE(c.stage);
        record().stage = c.stage;
        combat->INIT_STAGE(c.stage);
        // This stops one frame after the intro wait, when the boss is already set up but its timer
        // has not begun to run. That is why the time below can be compared with the full limit
        // exactly.
        RunSeconds(combat->waitTime_SceneIntro + kFrame);
        ASSERT_EQ(combat->combatType, CombatType::Boss);
        const int32_t row = combat->boss->myData->IndexOfList;
        if (c.bossRow >= 0) {
            EXPECT_EQ(row, c.bossRow);
        }
        EXPECT_TRUE(row == 0 || row == 1);
        EXPECT_TRUE(parts.bossStatus->pivot->activeSelf());
        EXPECT_EQ(parts.bossStatus->time, BossStatus::BossTimeLimit);
        EXPECT_EQ(combat->boss->HP, UnitMath::StageMonsterHp(c.stage, CombatType::Boss));
        for (EnemyReceiver* monster : combat->normals) EXPECT_FALSE(monster->gameObject()->activeSelf());
        // The boss's own intro is run out, so the next case does not call INIT_STAGE into the
        // middle of it.
        RunSeconds(combat->waitTime_SceneBoss);
    }
}

TEST_F(StageFlowTest, StagesChainThroughABossWin) {
    SetAttackLevel(kOneShotLevel);
    StartStage(4);
    // Stage 4 is a normal wave and stage 5 a boss, so reaching 6 takes two clears and 3 + 1 kills.
    // StackStage counts the clears and ends at 2, while the StageClear record holds 5, the number
    // of the last stage cleared.
    ASSERT_TRUE(RunUntil([this] { return record().stage == 6 && !combat->isStageInitialize; }, 30));
    EXPECT_EQ(record().HigherStage, 6);
    EXPECT_EQ(record().StackStage, 2);
    EXPECT_EQ(record().KillEnemyCount, 4) << "three monsters and the boss";
    EXPECT_EQ(record().AchRecord[static_cast<size_t>(AchType::StageClear)], 5);
    EXPECT_EQ(record().AchRecord[static_cast<size_t>(AchType::NormalMonsterKill)], 3);
    EXPECT_FALSE(RetryShowing());
    EXPECT_GE(player->SaveRequestCount(), 3) << "a save asked for at each stage start";
}

TEST_F(StageFlowTest, ATimedOutBossReplaysItsStageUntilTheRetryBringsItBack) {
    StartStage(5);
    ASSERT_EQ(combat->combatType, CombatType::Boss);
    ASSERT_TRUE(RunUntil([this] { return RetryShowing(); }, BossStatus::BossTimeLimit + 1));
    // The boss is still alive, so it was the timer that brought up the retry button.
    EXPECT_GT(combat->boss->HP, 0);
    ASSERT_TRUE(RunUntil([this] { return !combat->isStageInitialize; }, 2));
    EXPECT_EQ(combat->combatType, CombatType::Normal);
    EXPECT_EQ(record().stage, 5);

    // Clearing the normal waves of the failed stage keeps its number.
    SetAttackLevel(kOneShotLevel);
    // StackStage is the sign of a clear here, since the stage number has to stay at 5 and cannot
    // show it.
    const int32_t cleared = record().StackStage;
    ASSERT_TRUE(
        RunUntil([&] { return record().StackStage == cleared + 1 && !combat->isStageInitialize; }, 10));
    EXPECT_EQ(record().stage, 5);
    EXPECT_EQ(record().HigherStage, 5);
    EXPECT_TRUE(RetryShowing());

    // The button goes away within this call, before a frame runs, and the boss fight follows. The
    // raised attack level is still in force, so the boss falls and the stage moves on to 6.
    parts.bossStatus->ReTryNextBoss();
    EXPECT_FALSE(RetryShowing());
    ASSERT_TRUE(
        RunUntil([this] { return combat->combatType == CombatType::Boss && !combat->isStageInitialize; }, 5));
    EXPECT_EQ(parts.bossStatus->time, BossStatus::BossTimeLimit);
    ASSERT_TRUE(RunUntil([this] { return record().stage == 6; }, 10));
}

TEST_F(StageFlowTest, ABossKilledInTheLastSecondAdvancesTheStage) {
    StartStage(5);
    combat->boss->HP = 1;
    parts.bossStatus->time = 0.6f;  // the shot takes 0.5 s, the clear's wait 1 s more
    // A long automatic timer keeps other shots away, so the tap below is the one that hits.
    combat->AutoAtkTimer = 10;
    TapNextFrame();
    ASSERT_TRUE(RunUntil([this] { return combat->boss->HP == 0; }, 1));
    EXPECT_GT(parts.bossStatus->time, 0) << "the timer stops with the boss";
    ASSERT_TRUE(RunUntil([this] { return record().stage == 6; }, 3));
    // About 0.1 s is left when the shot lands, less than the wait of the clear. A timer that went
    // on running would time out during that wait and show the retry button.
    EXPECT_FALSE(RetryShowing());
}

TEST_F(StageFlowTest, ShotsStillFlyingAtATimeOutDealNothing) {
    StartStage(5);
    // The level is raised so that a shot that still counted would kill the boss and be noticed.
    // With 0.1 s on the timer, the time-out comes while the shot is in flight.
    SetAttackLevel(kOneShotLevel);
    parts.bossStatus->time = 0.1f;
    combat->AutoAtkTimer = 10;
    TapNextFrame();
    RunFrames(1);
    ASSERT_TRUE(RunUntil([this] { return RetryShowing(); }, 1));
    // The health is copied after the time-out. The second that follows is longer than a shot's
    // flight, so a late hit would change it.
    const mpz_class hp = combat->boss->HP;
    RunSeconds(1);
    EXPECT_EQ(combat->boss->HP, hp);
    EXPECT_EQ(record().KillEnemyCount, 0);
    EXPECT_EQ(PickupsInFlight(), 0) << "no boss gold for a failed stage";
}

TEST_F(StageFlowTest, ABossDropRaisesItsItemUpToTheItemsMaxLevel) {
    struct Case {
        int32_t owned;
        int32_t expected;
    };
    // The last case starts at the item's highest level: 0 becomes 1, 1 becomes 2, and 2 stays at
    // 2.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 2}}) {
        SCOPED_TRACE(c.owned);
        record().EquipArray[kDropItemRow] = c.owned;
        record().stage = 5;
        combat->INIT_STAGE(5);
        RunSeconds(combat->waitTime_SceneIntro + kFrame);
        // Damage equal to the whole health kills the boss in this one call. The drop is booked
        // inside it, as the level is read before another frame runs.
        combat->boss->CalHP(combat->boss->HP);
        EXPECT_EQ(record().EquipArray[kDropItemRow], c.expected);
        RunSeconds(combat->waitTime_SceneBoss);
    }
}

TEST_F(StageFlowTest, ABossDropThatIsNoEquipmentRowIsLoggedAndSkipped) {
    // The stray is a plain Item, yet it carries the index of a real equipment row. Going by the
    // index alone would raise that row, which has to stay at 0.
    auto stray = std::make_shared<Item>();
    stray->IndexOfList = static_cast<int32_t>(kDropItemRow);
    stray->MaxLevel = 100;
    dungeons->list_Boss[0].DropItem = stray;
    record().stage = 5;
    combat->INIT_STAGE(5);
    RunSeconds(combat->waitTime_SceneIntro + kFrame);
    combat->boss->CalHP(combat->boss->HP);
    EXPECT_EQ(record().EquipArray[kDropItemRow], 0);
    EXPECT_TRUE(
        log.Contains("[PlayerCombat] Line 600:640 EnemyData NulReferenceException", engine::LogLevel::Error));
    EXPECT_GE(PickupsInFlight(), 10) << "the gold still drops";
}

TEST_F(StageFlowTest, ClearingAStageGrantsItsUnlocksUnlessTheBossWasFailed) {
    int popups = 0;
    combat->links.pushEquipPopup = [&popups](const Equip&) { ++popups; };
    SetAttackLevel(kOneShotLevel);
    StartStage(30);
    ASSERT_TRUE(RunUntil([this] { return record().stage == 31; }, 10));
    EXPECT_EQ(record().EquipArray[1], 1);
    EXPECT_EQ(record().EquipArray[2], 1);
    EXPECT_EQ(record().EquipArray[3], 0) << "unlocks at 31";
    EXPECT_EQ(popups, 2);
    EXPECT_TRUE(hud->Mark_Index->activeSelf());

    // Row 1 is taken away again and the retry button shown by hand, so the next clear counts as
    // one after a failed boss and must not give the row back.
    record().EquipArray[1] = 0;
    combat->pivot_BOSS_RetryBtn->SetActive(true);
    // The wait is for the clear to begin and then to end. Waiting just for the flag to be down
    // would succeed at once, before any unlock could happen.
    ASSERT_TRUE(RunUntil([this] { return combat->isStageClearAnimate; }, 10));
    ASSERT_TRUE(RunUntil([this] { return !combat->isStageClearAnimate; }, 3));
    EXPECT_EQ(record().EquipArray[1], 0);
    EXPECT_EQ(popups, 2);
}

TEST_F(StageFlowTest, TheStagePetComesWithABossClearFromStage100Once) {
    std::vector<int32_t> toggled;
    combat->links.togglePet = [&toggled](int32_t row) { toggled.push_back(row); };
    SetAttackLevel(kOneShotLevel * 10);
    record().HigherStage = 100;
    StartStage(100);
    ASSERT_TRUE(RunUntil([this] { return record().stage == 101; }, 10));
    EXPECT_EQ(record().EquipArray[kPetRow], 1);
    // A second boss clear past stage 100 finds the pet already owned. The toggle link must not be
    // called again, so its list keeps one entry.
    record().stage = 105;
    combat->INIT_STAGE(105);
    ASSERT_TRUE(RunUntil([this] { return record().stage == 106; }, 10));
    EXPECT_EQ(record().EquipArray[kPetRow], 1);
    EXPECT_EQ(toggled, std::vector<int32_t>{static_cast<int32_t>(kPetRow)});
}

TEST_F(StageFlowTest, Stage101AsksForAReviewUntilThePlayerHasGivenOne) {
    struct Case {
        const char* stored;
        int32_t stage;
        int expectedNotices;
    };
    const Case cases[] = {{"", 101, 1}, {"true", 101, 0}, {"", 102, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " at " + std::to_string(c.stage));
        engine::PlayerPrefs::SetString("Review100", c.stored);
        int notices = 0;
        combat->links.showReviewNotice = [&notices] { ++notices; };
        combat->INIT_STAGE(c.stage);
        EXPECT_EQ(notices, c.expectedNotices) << "asked at once, not after the wait";
        ASSERT_TRUE(RunUntil([this] { return !combat->isStageInitialize; }, 2));
    }
    // PlayerPrefs are stored outside the scene and would carry over into later tests.
    engine::PlayerPrefs::DeleteAll();
}

TEST_F(StageFlowTest, TablesWithoutRowsGiveAnEmptyWaveOrANormalOneNeverAStop) {
    dungeons->list_Boss.clear();
    dungeons->list_Enemy.clear();
    record().stage = 5;
    combat->INIT_STAGE(5);
    RunSeconds(combat->waitTime_SceneIntro + kFrame);
    // Stage 5 would be a boss stage, but without boss rows it falls back to a normal wave.
    EXPECT_EQ(combat->combatType, CombatType::Normal);
    EXPECT_TRUE(log.Contains("no stage boss rows", engine::LogLevel::Error));
    // Without monster rows the wave has nobody in it and must clear by itself. The ladder has to
    // move on to stage 6, where a wait for a kill would hold it forever.
    ASSERT_TRUE(RunUntil([this] { return record().stage == 6 && !combat->isStageInitialize; }, 60));
    EXPECT_TRUE(log.Contains("no stage monster rows", engine::LogLevel::Error));
    for (EnemyReceiver* monster : combat->normals) EXPECT_EQ(monster->HP, 0);
}

}  // namespace
}  // namespace combattest
