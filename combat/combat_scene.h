#pragma once
// Builds the combat field under the canvas from its scene values: attack loop, launcher, enemy slots and
// their bars, pickup spawner, boss bar with its retry and give-up buttons, boss warning, clear banner.

#include <array>

#include "combat/boss_status.h"
#include "combat/combat_scene_values.h"
#include "combat/effects/particle_gold.h"
#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "combat/weapon_control.h"
#include "engine/game_object.h"

class CombatScene {
  public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kWarningAnimation = "Warning";

    struct Components {
        PlayerCombat* combat;
        WeaponControl* weapon;
        BossStatus* bossStatus;
        ParticleGold* pickups;
        engine::GameObject* field;
    };

    // The attack loop is made first, so it runs before every other combat component in a frame. The
    // pickups fly in `pickupLayer` (a layer over the HUD, so that they are seen reaching their counters)
    // in a space laid out as the field's; without one, in the field.
    static Components Build(engine::GameObject* canvas, const CombatValues& values,
                            engine::GameObject* pickupLayer = nullptr);

  private:
    static EnemyReceiver* BuildEnemy(engine::GameObject* field, engine::GameObject* overlay,
                                     const std::string& name, ScenePoint place,
                                     const CombatValues& values, bool ownBar);
    static WeaponControl* BuildLauncher(engine::GameObject* field, const CombatValues& values);
    static ParticleGold* BuildPickups(engine::GameObject* field, engine::GameObject* pickupLayer,
                                      const CombatValues& values);
    static BossStatus* BuildBossBar(engine::GameObject* overlay, PlayerCombat* combat,
                                    const CombatValues& values);
    static void BuildBanners(engine::GameObject* overlay, PlayerCombat* combat, const CombatValues& values);
};
