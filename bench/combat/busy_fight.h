#pragma once
// Keeps a boss fight busy for benchmarks: shots in flight, gold pickups on their way to the counter and
// damage numbers (every other one critical), topped up to a count before each measured frame, and the
// boss timer kept full so that every frame fights the boss.

#include <gmpxx.h>

#include "combat/boss_status.h"
#include "combat/effects/particle_gold.h"
#include "combat/effects/show_dmg_text.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/player_bullet.h"
#include "combat/player_combat.h"
#include "combat/weapon_control.h"
#include "engine/scene.h"
#include "state/player_save_data.h"

struct BusyFight {
    static constexpr float kFrame = 0.025f;
    static constexpr int kCount = 30;
    static constexpr int32_t kBossStage = 45;

    PlayerCombat* combat = nullptr;
    WeaponControl* weapon = nullptr;
    ParticleGold* pickups = nullptr;
    ShowDmgText* numbers = nullptr;

    int Shots() const {
        int shots = 0;
        for (const engine::GameObject* child : combat->Attack_Particle_Group->children()) {
            shots += child->activeSelf() && child->GetComponent<PlayerBullet>() && !child->destroyRequested()
                         ? 1
                         : 0;
        }
        return shots;
    }
    int Pickups() const {
        int count = 0;
        for (const engine::GameObject* child : pickups->gameObject()->children()) {
            count += child->activeSelf() && !child->destroyRequested() ? 1 : 0;
        }
        return count;
    }
    // Starts the boss of a stage the player cannot beat and plays until it stands there.
    void EnterUnbeatableBoss(engine::Scene& scene, PlayerSaveData& record) const {
        record.stage = kBossStage;
        combat->InitPlayerCombat();
        for (int i = 0; i < 200; ++i) scene.Frame(kFrame);
        combat->boss->HP = combat->boss->HP_MAX = mpz_class("1000000000000000000000000000000");
    }
    // The boss is in the fight, not withdrawn after a time-out.
    bool BossFighting() const {
        const EnemyReceiver* boss = combat->boss;
        return combat->combatType == CombatType::Boss && boss != nullptr && !boss->isWithdrawn;
    }
    void TopUp(int count = kCount) const { TopUpFrom(Shots(), Pickups(), count); }
    // The same from counts of shots and pickups taken beforehand (a benchmark counts outside its timing).
    void TopUpFrom(int shots, int dropped, int count = kCount) const {
        if (BossStatus* status = BossStatus::Instance()) status->time = BossStatus::BossTimeLimit;
        for (; shots < count; ++shots) weapon->Fire(BulletType::normal, combat->boss);
        for (; dropped < count; ++dropped) pickups->DropTheGold(1, GameUtil::kBossGoldPoint);
        for (int i = 0; i < count; ++i) numbers->show("1.23a", {400, 600, 0}, i % 2 == 0);
    }
};
