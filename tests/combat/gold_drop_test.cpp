// Gold drops: the worth of one pickup, and gold that reaches the wallet only when its pickup lands.

#include <limits>

#include "combat/effects/particle_gold.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "state/dungeon.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using GoldDropTest = CombatSceneTest;

// Checks the worth of a pickup as a plain calculation, then follows real pickups from a kill to
// the wallet. A kill only creates pickups; each one flies a curve to the gold counter and adds its
// worth on arrival. The number of pickups is random within a range, so the tests count them right
// after the kill and derive the expected gold from that.
TEST_F(GoldDropTest, OnePickupIsWorthTheStageTimesTenWithTheBonusesAndBoosts) {
    struct Case {
        const char* name;
        CombatType kind;
        int32_t stage;
        int32_t count;
        float bonusPoint;
        float bonusRate;
        bool goldBuff;
        bool packageBought;
        uint64_t expected;
    };
    // 21474836470, more than 32 bits can hold, so the worth has to be computed in a wider type.
    const uint64_t topStage = 10ULL * static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    // The point bonus is added before the rate, and each boost doubles the result: stage 20 gives
    // 200, plus 5 is 205, plus 10 % is 225.5, times 4 is 902. Cutting the fraction off before the
    // boosts would give 900. The count does not change the worth of one pickup. A dungeon ignores
    // the stage and pays 10 x 3 = 30, and a result below zero becomes 0.
    const Case cases[] = {
        {"a plain monster", CombatType::Normal, 7, 3, 0, 0, false, false, 70},
        {"a plain boss", CombatType::Boss, 7, 20, 0, 0, false, false, 70},
        {"every bonus and boost", CombatType::Normal, 20, 2, 5, 10, true, true, 902},
        {"the gold buff alone", CombatType::Normal, 20, 1, 0, 0, true, false, 400},
        {"a dungeon pays by its row", CombatType::Dungeon, 90, 15, 0, 0, false, false, 30},
        {"a negative bonus never goes below 0", CombatType::Normal, 3, 1, -100, 0, false, false, 0},
        {"a rate of -100 % pays nothing", CombatType::Normal, 3, 1, 0, -150, false, false, 0},
        {"the highest stage does not wrap", CombatType::Boss, std::numeric_limits<int32_t>::max(), 20, 0, 0,
         false, false, topStage},
    };
    Dungeon dungeon;
    dungeon.GetMoneyIndex = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that one case's bonuses do not reach the next or the fixture's record.
        PlayerSaveData data = record();
        data.stage = c.stage;
        data.Bonus_Equip_Ability_point[static_cast<size_t>(StatusType::GoldBonus)] = c.bonusPoint;
        data.Bonus_Equip_Ability_rate[static_cast<size_t>(StatusType::GoldBonus)] = c.bonusRate;
        data.BuffArray[2] = c.goldBuff ? 30.0f : 0.0f;
        // The flag is inverted: one_fastgrowth is true as long as the package has not been bought.
        data.one_fastgrowth = !c.packageBought;
        EXPECT_EQ(GameUtil::GoldDropWorth(c.kind, c.count, data, &dungeon), c.expected);
    }
}

TEST_F(GoldDropTest, GoldIsCreditedWhenEachPickupArrivesNeverAtTheKill) {
    StartStage(3);
    EnemyReceiver* monster = combat->normals[0];
    monster->CalHP(monster->HP);
    // Counted before a frame runs, while all pickups are still in flight. At stage 3 each is worth
    // 30, so two of them would bring 60.
    const int drops = PickupsInFlight();
    ASSERT_GE(drops, 1);
    ASSERT_LE(drops, 3);
    EXPECT_EQ(record().gold, 0u);
    RunFrames(1);  // pickups made during a frame first fly in the next one
    // A flight lasts just over one second of frame time.
    RunFrames(static_cast<int>(ParticleGold_child::kFlightSeconds / kFrame) - 1);
    EXPECT_EQ(record().gold, 0u) << "still flying";
    RunFrames(3);
    EXPECT_EQ(PickupsInFlight(), 0);
    EXPECT_EQ(record().gold, static_cast<uint64_t>(drops) * 30u);
    EXPECT_EQ(record().GetGold, std::to_string(drops * 30));
}

TEST_F(GoldDropTest, ABossDropsTenToTwentyPickupsFromTheBossPoint) {
    StartStage(5);
    combat->boss->CalHP(combat->boss->HP);
    const int drops = PickupsInFlight();
    EXPECT_GE(drops, 10);
    EXPECT_LE(drops, 20);
    // No frame has run since the kill, so the pickups still lie at their starting point.
    for (const engine::GameObject* pickup : parts.pickups->gameObject()->children()) {
        EXPECT_EQ(pickup->transform().localPosition(), GameUtil::kBossGoldPoint);
    }
}

TEST_F(GoldDropTest, PickupsOfOneDropFlyTheirOwnCurvesToTheGoldCounter) {
    StartStage(5);
    combat->boss->CalHP(combat->boss->HP);
    std::set<std::pair<float, float>> firstControlPoints;
    // The curve's points are local to the pickups' parent, so the counter's world position is
    // converted before it is compared with the last point.
    const engine::Vector3 counter = parts.pickups->transform().InverseTransformPoint(
        parts.pickups->LastPoint_Gold->transform().position());
    for (const engine::GameObject* pickup : parts.pickups->gameObject()->children()) {
        const auto* flight = pickup->GetComponent<ParticleGold_child>();
        firstControlPoints.insert({flight->new_point[1].x, flight->new_point[1].y});
        EXPECT_EQ(flight->new_point[3], counter);
        EXPECT_EQ(flight->type, PriceType::Gold);
    }
    // Two different curves are enough; asking for all to differ could fail on a chance match.
    EXPECT_GT(firstControlPoints.size(), 1u);
}

}  // namespace
}  // namespace combattest
