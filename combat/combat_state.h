#pragma once
// What the enemies, the shots, the potions and the boss bar read of the running combat, and the steps of
// it they start. PlayerCombat is the one combat; they include this header instead of PlayerCombat's, so
// the attack loop drives them without the two including each other.

#include <cstdint>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "state/enemy.h"
#include "state/unit_math.h"

class CombatState {
  public:
    // The scene's PlayerCombat.
    static CombatState& Current();

    bool isStageInitialize = false;
    bool isStageClearAnimate = false;
    bool isCombatPause = false;
    CombatType combatType = CombatType::Normal;
    // Seconds to the next timed shot.
    float AutoAtkTimer = 0;
    engine::SkeletonAnimation* anim_BossWarning = nullptr;
    // The space the shots fly in.
    engine::GameObject* Attack_Particle_Group = nullptr;

    virtual bool isFirstLoginScreen() const = 0;
    // The boss timer stands still: the first-login screen, a pause, a stage start, the boss's intro, or a
    // boss fight ending in a clear or a kill.
    virtual bool isBossTimerHeld() const = 0;
    // Starts the stage start sequence for stage s; ignored while one runs.
    virtual void INIT_STAGE(int32_t s) = 0;
    // A boss fight ran out of time: the boss leaves the fight, a dungeon fails, and the record's stage
    // starts again.
    virtual void BossTimedOut() = 0;
    // The dungeon boss has died: drops and rewards, then back to the record's stage.
    virtual void Clear_Dungeon() = 0;
    // The kill report of an enemy's death: gold, a boss's drop item, the counters.
    virtual void report_EnemyDead(CombatType kind, const Enemy* row,
                                  const engine::SpriteRenderer::Bounds& bounds) = 0;

  protected:
    CombatState() = default;
    ~CombatState() = default;
};
