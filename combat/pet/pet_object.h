#pragma once
// One pet on the field: holds the stats copied from the heroine at layout time and, while it takes
// part, throws a projectile at the heroine's current target whenever its own timer runs out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/pet/pet_bullet_template.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "state/pet.h"

class EnemyReceiver;
class PlayerCombat;
class PlayerData;
struct PlayerSaveData;

class PetObject : public engine::Component {
  public:
    // Seconds between shots until the first layout.
    static constexpr float kRateBeforeLayout = 60;
    // A shot never deals less, whatever its ratio or the heroine's attack.
    static constexpr uint64_t kLeastDamage = 1;
    static constexpr float kPercent = 100;

    enum class Rounding { nearest, towardZero };

    bool isWork = false;
    float atkTime = kRateBeforeLayout;
    engine::SpriteRenderer* sr = nullptr;
    std::shared_ptr<const Pet> data;
    uint64_t ATK_dmg = 0;
    float ATK_rate = kRateBeforeLayout;
    float ATK_cri = 0;
    float ATK_crid = 0;
    // Damage per second as short number text, for the item detail panel.
    std::string DPS;
    PetBulletTemplate pet_Bullet;

    // Copies the heroine's current values scaled by the row's ratios; the first shot comes one full
    // interval later.
    void SetStats(const PlayerData& player, bool isRage);

    // attack x ratio as a whole number: never below kLeastDamage (also for a ratio of 0, a negative or
    // not-a-number product) and saturated at the top of the 64-bit range.
    static uint64_t ScaledDamage(uint64_t attack, float ratio, Rounding rounding);
    // The heroine's interval divided by the rate ratio; none when that gives no usable interval (a ratio
    // of 0 or below, not a number, or a quotient too large for a float).
    static std::optional<float> Interval(float heroInterval, float ratioRate);

  protected:
    void Update() override;

  private:
    void Fire(const PlayerCombat& combat, EnemyReceiver& target, const PlayerSaveData& record);
    // The row whose unusable rate ratio was last reported, so a layout every frame logs it once.
    const Pet* reportedRow_ = nullptr;
};
