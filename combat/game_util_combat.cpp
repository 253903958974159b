/*
 * Works out what a kill or dungeon clear pays in gold and spawns the pickups, and holds two small
 * helpers for shots. Both DropGold overloads go through SpawnDrop, which draws the number of
 * pickups, asks GoldDropWorth for the worth of one and calls back once per pickup; the overloads
 * differ only in where a normal monster's gold starts.
 */
#include "combat/game_util_combat.h"

#include "combat/combat_state.h"
#include "combat/effects/particle_gold.h"
#include "combat/enemy_receiver.h"
#include "engine/random.h"
#include "state/dungeon.h"
#include "state/nearest_u64.h"
#include "state/player_data.h"
#include "state/player_save_data.h"

namespace {

// Pickups of one drop: a monster's 1 to 3, a boss's or dungeon's 10 to 20 (both ends included).
constexpr int32_t kNormalDropMin = 1;
constexpr int32_t kNormalDropMax = 3;
constexpr int32_t kBossDropMin = 10;
constexpr int32_t kBossDropMax = 20;
constexpr int64_t kGoldPerStage = 10;
constexpr size_t kGoldBonus = static_cast<size_t>(StatusType::GoldBonus);
constexpr size_t kGoldBuff = 2;
constexpr double kPercent = 100;
constexpr double kBoost = 2;

int32_t DropCount(CombatType kind) {
    // The upper end of an integer Range is excluded, hence the + 1: Range(1, 4) gives 1 to 3.
    return kind == CombatType::Normal ? engine::Random::Range(kNormalDropMin, kNormalDropMax + 1)
                                      : engine::Random::Range(kBossDropMin, kBossDropMax + 1);
}

template <class Spawn>
void SpawnDrop(CombatType kind, const Dungeon* dungeon, Spawn spawn) {
    ParticleGold& spawner = ParticleGold::Required();
    // Drawn once, so the worth is computed for the same count that is spawned.
    const int32_t count = DropCount(kind);
    const uint64_t worth = GameUtil::GoldDropWorth(kind, count, PlayerData::Record(), dungeon);
    for (int32_t i = 0; i < count; ++i) spawn(spawner, worth);
}

}  // namespace

namespace GameUtil {

// Example: stage 7 and 3 pickups give a base of 210 and a share of 70; with 5 bonus points, a 50
// percent rate, the gold buff on and one_fastgrowth set, a pickup is worth (70 + 5) * 1.5 * 2 =
// 225.
uint64_t GoldDropWorth(CombatType kind, int32_t count, const PlayerSaveData& data, const Dungeon* dungeon) {
    // A dungeon kind without a row falls back to the player's stage.
    const int64_t perPickup = kind == CombatType::Dungeon && dungeon ? dungeon->GetMoneyIndex : data.stage;
    const int64_t base = kGoldPerStage * count * perPickup;
    const double point = data.Bonus_Equip_Ability_point[kGoldBonus];
    const double rate = data.Bonus_Equip_Ability_rate[kGoldBonus];
    // A buff list too short to hold the gold entry counts as the buff being off.
    double boost = data.BuffArray.size() > kGoldBuff && data.BuffArray[kGoldBuff] > 0 ? kBoost : 1;
    // Doubles on top of the buff, so both together give a factor of 4.
    if (!data.one_fastgrowth) boost *= kBoost;
    // A count of zero would divide by zero; the share is then 0 and only the bonus points pay.
    const double share = count > 0 ? static_cast<double>(base / count) : 0;
    return NearestU64((share + point) * (1 + rate / kPercent) * boost);
}

void DropGold(CombatType kind, const engine::SpriteRenderer::Bounds& bounds, const Dungeon* dungeon) {
    SpawnDrop(kind, dungeon, [&](ParticleGold& spawner, uint64_t worth) {
        if (kind == CombatType::Normal) {
            spawner.DropTheGold(worth, bounds);
        } else {
            spawner.DropTheGold(worth, kBossGoldPoint);
        }
    });
}

void DropGold(CombatType kind, engine::Vector3 point, const Dungeon* dungeon) {
    SpawnDrop(kind, dungeon, [&](ParticleGold& spawner, uint64_t worth) {
        spawner.DropTheGold(worth, kind == CombatType::Normal ? point : kBossGoldPoint);
    });
}

bool CanTargetEnemy(const EnemyReceiver& enemy) {
    const CombatState& combat = CombatState::Current();
    return !enemy.isAnimation && !combat.isStageInitialize && !combat.isStageClearAnimate &&
           !combat.isCombatPause && !combat.isFirstLoginScreen();
}

engine::Vector3 JitterPosition(engine::Vector3 point, float r) {
    // Each axis has its own draw, so results fill a cube with sides of 2r, not a sphere.
    const float x = engine::Random::Range(-r, r);
    const float y = engine::Random::Range(-r, r);
    const float z = engine::Random::Range(-r, r);
    return {point.x + x, point.y + y, point.z + z};
}

}  // namespace GameUtil
