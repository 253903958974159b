// The dungeon fight: the boss coming on, the clear with its drops and rewards, the failure, and the way
// back to the stage the player was playing.

#include "combat/boss_status.h"
#include "combat/enemy_receiver.h"
#include "engine/player_prefs.h"
#include "engine/ui/dissolve_effect.h"
#include "tests/combat/dungeon_scene_test.h"

namespace combattest {
namespace {

using DungeonFightTest = DungeonSceneTest;

// Plays whole dungeon runs in simulated time, from the ladder's stage through the boss to the
// clear or the time-out and back. Each test enters through a card, waits until the boss can be
// shot, and then compares the record and the combat state with what they were before. Attack level
// 1 leaves enemies alive, so a test decides when the boss falls by raising the level. Pickups, the
// reward popup and the cover finish at their own times, and the checks wait for each in turn.
constexpr size_t kPayingRow = 0;
constexpr size_t kNothingRow = 1;

TEST_F(DungeonFightTest, TheBossComesOnWithTheDungeonsHitPointsAndATwentySecondTimer) {
    EnterFromTheLadder(kPayingRow);
    RunSeconds(0.5f);
    EXPECT_EQ(parts.bossStatus->time, 0) << "the stage's leftover timer stands still while paused";
    ASSERT_TRUE(RunUntilBossFight());
    EXPECT_EQ(combat->boss->combatType, CombatType::Dungeon);
    EXPECT_EQ(combat->boss->HP, UnitMath::StageMonsterHp(kRecommandStage, CombatType::Dungeon));
    // Row 0 has a TimeLimit of 30, so a timer taken from the row would break the upper bound
    // below.
    EXPECT_GT(parts.bossStatus->time, BossStatus::BossTimeLimit - 1) << "20 s, whatever TimeLimit says";
    EXPECT_LE(parts.bossStatus->time, BossStatus::BossTimeLimit);
    EXPECT_EQ(parts.bossStatus->Text_BOSS_Name->text, "dungeon_0");
    EXPECT_EQ(hud->txt_StageValue->text, "dungeon_0");
    EXPECT_FALSE(combat->Load_DissolveScript->activeSelf());
    EXPECT_EQ(record().stage, kLadderStage);
}

TEST_F(DungeonFightTest, ADungeonOfTheReviewStageAsksForNoReview) {
    int reviews = 0;
    combat->links.showReviewNotice = [&reviews] { ++reviews; };
    // A value kept under this key from an earlier run must not decide the result.
    engine::PlayerPrefs::DeleteKey("Review100");
    dungeons->table[kPayingRow].RecommandStage = 101;
    EnterFromTheLadder(kPayingRow);
    ASSERT_TRUE(RunUntilBossFight());
    EXPECT_EQ(reviews, 0);
}

// The pickup range is 10 to 20 gold pickups plus one for the diamonds and one for the souls, hence
// 12 to 22. An item at its MaxLevel gains no level and opens no popup, while the rest is still
// paid. The row without rewards drops nothing but still counts as a clear.
TEST_F(DungeonFightTest, AClearPaysItsDropsAndRewardsAndReturnsToTheLadder) {
    struct Case {
        const char* name;
        size_t row;
        int32_t levelBefore;
        int32_t levelAfter;
        bool popup;
        int minPickups;
        int maxPickups;
        int32_t dia;
        int32_t soul;
    };
    const Case cases[] = {
        {"everything drops", kPayingRow, 0, 1, true, 12, 22, kRewardDia, kRewardSoul},
        {"the item is at its MaxLevel", kPayingRow, kDropItemMaxLevel, kDropItemMaxLevel, false, 12, 22,
         kRewardDia, kRewardSoul},
        {"nothing to pay", kNothingRow, 0, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup list belongs to the fixture and would otherwise still hold the previous case's
        // entry.
        popups.clear();
        record().EquipArray[kDropItemRow] = c.levelBefore;
        record().EquipArray[1] = 0;
        SetFreeEntries(true);
        // Taken after the levels and flags are set. The entry is free, so the later differences
        // contain rewards only and no price.
        const PlayerSaveData before = record();
        EnterFromTheLadder(c.row);
        ASSERT_TRUE(RunUntilBossFight());
        SetAttackLevel(kOneShotLevel);
        ASSERT_TRUE(RunUntil([this] { return combat->boss->HP == 0; }, 5));
        // Lowered at once, so that the ladder's monsters survive the return and add no gold or
        // pickups of their own.
        SetAttackLevel(1);
        const int pickups = PickupsInFlight();
        EXPECT_GE(pickups, c.minPickups);
        EXPECT_LE(pickups, c.maxPickups);
        EXPECT_EQ(record().EquipArray[kDropItemRow], c.levelAfter);
        EXPECT_EQ(record().EquipArray[1], 0) << "a drop at 0 % never drops";
        EXPECT_EQ(popups, c.popup ? std::vector<int32_t>{kDropItemRow} : std::vector<int32_t>{});

        // The clear takes its 2 s and the cover's two waits, and then waits for the popup to close.
        RunSeconds(4);
        // After these 4 s only an open popup still holds the dungeon; the cases without one are
        // already out.
        EXPECT_EQ(combat->isDungeonRunning(), c.popup);
        popupShowing = false;
        ASSERT_TRUE(RunUntilBackOnTheLadder());
        // Gold is credited when a pickup lands, so the wallet is compared only once none is in
        // flight.
        LandPickups();
        EXPECT_EQ(record().dia, before.dia + c.dia);
        EXPECT_EQ(record().soul, before.soul + c.soul);
        const uint64_t gold = record().gold - before.gold;
        if (c.maxPickups == 0) {
            EXPECT_EQ(gold, 0u);
        } else {
            // Row 0 has GetMoneyIndex 3, so a pickup is worth 30, and 10 to 20 of them give 300 to
            // 600.
            EXPECT_EQ(gold % 30, 0u) << "pickups of 10 x GetMoneyIndex gold";
            EXPECT_GE(gold, 300u);
            EXPECT_LE(gold, 600u);
        }
        EXPECT_EQ(record().DungeonClearCount, before.DungeonClearCount + 1);
        const auto counter = static_cast<size_t>(AchType::DungeonClear);
        EXPECT_EQ(record().AchRecord[counter], before.AchRecord[counter] + 1);
        EXPECT_EQ(combat->combatType, CombatType::Normal);
        EXPECT_EQ(combat->boss->combatType, CombatType::Boss);
        EXPECT_FALSE(combat->isCombatPause);
        EXPECT_EQ(record().stage, kLadderStage);
        EXPECT_EQ(hud->txt_StageValue->text, std::to_string(kLadderStage));
        RunSeconds(Cover()->duration);
        EXPECT_EQ(combat->Load_DissolveScript->GetComponent<engine::Image>()->color.a, 0)
            << "the cover has opened again";
    }
}

// After the time-out both the combat and the boss object must leave the dungeon type: combat goes
// to Normal, the boss back to Boss and inactive. The entry is a paid one, so the record also shows
// that the 50 diamonds stay spent.
TEST_F(DungeonFightTest, AFailureReturnsToTheLaddersNormalWaveWithoutAPhantomBoss) {
    // A cover slower than the stage's intro wait: the stage start the time-out begins finishes while
    // the failure still plays.
    Cover()->duration = 2 * combat->waitTime_SceneIntro;
    SetFreeEntries(false);
    const PlayerSaveData before = record();
    EnterFromTheLadder(kPayingRow, false);
    ASSERT_TRUE(RunUntilBossFight());
    // The timer runs for 20 s; the limit of 21 leaves one second of slack.
    ASSERT_TRUE(RunUntil([this] { return combat->combatType != CombatType::Dungeon; }, 21));
    EXPECT_EQ(combat->combatType, CombatType::Normal) << "at the time-out itself";
    EXPECT_TRUE(combat->isCombatPause);

    ASSERT_TRUE(RunUntilBackOnTheLadder());
    EXPECT_EQ(combat->combatType, CombatType::Normal);
    EXPECT_EQ(combat->boss->combatType, CombatType::Boss);
    EXPECT_FALSE(combat->boss->gameObject()->activeSelf());
    EXPECT_EQ(combat->nowSTAGE.stageNumber, kLadderStage);
    // Hit points at the ladder stage's value show that the wave was set up again for that stage
    // and not with the dungeon's numbers.
    for (EnemyReceiver* monster : combat->normals) {
        EXPECT_EQ(monster->HP_MAX, UnitMath::StageMonsterHp(kLadderStage, CombatType::Normal));
    }
    EXPECT_EQ(hud->txt_StageValue->text, std::to_string(kLadderStage));
    EXPECT_EQ(record().dia, before.dia - kPrice) << "a failed run is not refunded";
    EXPECT_EQ(record().DungeonClearCount, before.DungeonClearCount);
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(combat->isCombatPause);
}

}  // namespace
}  // namespace combattest
