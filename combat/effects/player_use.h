#pragma once
// Drinking potions: a held potion whose buff is not running starts that buff for its full length.
// The potion buttons and the automatic potion settings of the attack loop use it.

#include <cstdint>

#include "engine/component.h"
#include "engine/particle_system.h"
#include "engine/singleton.h"
#include "state/table_enums.h"

class PlayerData;

class PlayerUse : public engine::Component, public engine::Singleton<PlayerUse> {
  public:
    // The achievement counter of potions used.
    static constexpr int32_t kPotionsUsedCounter = static_cast<int32_t>(AchType::ItemUse);

    engine::ParticleSystem* ps_RedPotion = nullptr;
    engine::ParticleSystem* ps_GreenPotion = nullptr;
    engine::ParticleSystem* ps_YellowPotion = nullptr;

    // Starts buff i (0 red, 1 green, 2 yellow) from a held potion unless it runs; then, potion or
    // not, the potion labels are rewritten with the potion sound.
    void UsePotion(int32_t i);
    // The automatic use: does nothing at all when no potion of kind i is held or its buff runs.
    void AutoUsePotion(int32_t i);

  private:
    static void RearmAttackTimer(const PlayerData& player);
    engine::ParticleSystem* Effect(int32_t i) const;
};
