/*
 * Gives a pet its stats at layout time and runs its own shooting. SetStats scales the heroine's
 * values by the row's ratios; Update counts atkTime down and, at zero with a target allowed, calls
 * Fire and restarts from ATK_rate. Fire takes the damage from the record again, so ATK_dmg does
 * not decide what a shot deals.
 */
#include "combat/pet/pet_object.h"

#include <cmath>
#include <limits>

#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/pet/pet_bullet.h"
#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "state/player_data.h"
#include "state/stat_calc.h"

namespace {

// 2^64 as a double: the first value past the top of the range.
constexpr double kTwoTo64 = 18446744073709551616.0;

}  // namespace

uint64_t PetObject::ScaledDamage(uint64_t attack, float ratio, Rounding rounding) {
    const double product = static_cast<double>(attack) * static_cast<double>(ratio);
    // 7 x 0.5 = 3.5 becomes 4 with nearest and 3 with towardZero.
    const double whole = rounding == Rounding::nearest ? std::nearbyint(product) : std::trunc(product);
    // Negated on purpose: a not-a-number product fails every comparison and so lands here too.
    if (!(whole >= static_cast<double>(kLeastDamage))) return kLeastDamage;
    // Must come before the cast, which is undefined for a double of 2^64 or more.
    if (whole >= kTwoTo64) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(whole);
}

std::optional<float> PetObject::Interval(float heroInterval, float ratioRate) {
    if (!(ratioRate > 0)) return std::nullopt;
    const float interval = heroInterval / ratioRate;
    // A tiny ratio can push the quotient to infinity, and a timer set to that would never run out.
    if (!std::isfinite(interval)) return std::nullopt;
    return interval;
}

void PetObject::SetStats(const PlayerData& player, bool isRage) {
    const PlayerSaveData& record = player.saveData();
    const float rate = StatCalc::Cal_PlayerAttackRate(record, player.defaultData);
    ATK_dmg = ScaledDamage(record.dmg_ATK_last, data->ratio_Attack, Rounding::nearest);
    const std::optional<float> interval = Interval(rate, data->ratio_Rate);
    if (!interval && reportedRow_ != data.get()) {
        engine::Log::Error("PetObject: pet " + data->objectName + " has the unusable rate ratio " +
                           std::to_string(data->ratio_Rate) + "; it shoots at the heroine's interval");
        reportedRow_ = data.get();
    }
    ATK_rate = interval.value_or(rate);
    // Each layout restarts the countdown, dropping whatever time had already passed.
    atkTime = ATK_rate;
    ATK_cri = StatCalc::CritChance(record) * data->ratio_Cri;
    ATK_crid = StatCalc::CritDamage(record, player.defaultData, isRage) * data->ratio_Crid;
    // The text tells what the pet does: at the heroine's pace when its own ratio is unusable.
    const float rateRatio = interval ? data->ratio_Rate : 1.0f;
    DPS = StatCalc::LastAttackText(record, player.defaultData, data->ratio_Attack, rateRatio);
}

void PetObject::Update() {
    if (!isWork || data == nullptr) return;
    const PlayerCombat& combat = PlayerCombat::Required();
    if (combat.isFirstLoginScreen() || combat.isCombatPause) return;
    // The frame that uses up the timer returns as well, so the shot comes on a later frame.
    if (atkTime > 0) {
        atkTime -= engine::Time::deltaTime();
        return;
    }
    // Without a target the timer stays run out, so the pet throws on the first frame one is allowed.
    EnemyReceiver* target = combat.SelectPriority();
    if (target == nullptr || !GameUtil::CanTargetEnemy(*target)) return;
    Fire(combat, *target, PlayerData::Record());
    atkTime = ATK_rate;
}

void PetObject::Fire(const PlayerCombat& combat, EnemyReceiver& target, const PlayerSaveData& record) {
    engine::GameObject* parent =
        combat.Attack_Particle_Group ? combat.Attack_Particle_Group : gameObject()->parent();
    // The bullet lives in the parent's space, so the pet's world position is converted first.
    const engine::Vector3 start = parent->transform().InverseTransformPoint(transform().position());
    PetBullet* bullet = PetBullet::Spawn(parent, pet_Bullet, start);
    // ATK_cri is in percent: at 25, a draw of 0.2 (20) is critical and 0.3 (30) is not.
    const bool critical = ATK_cri >= engine::Random::value() * kPercent;
    // The heroine's attack as it is now, not as it was at layout time.
    const uint64_t base = critical ? record.dmg_ATK_Critical : record.dmg_ATK_last;
    bullet->Bullet_Init(&target, ScaledDamage(base, data->ratio_Attack, Rounding::towardZero), critical,
                        start);
}
