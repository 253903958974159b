#pragma once
// One projectile of a pet in flight: flies straight to the target's head, deals its damage on arrival
// (nothing when the target died meanwhile) and ends at once when combat pauses.

#include <cstdint>
#include <string>

#include "combat/pet/pet_bullet_template.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

class EnemyReceiver;

class PetBullet : public engine::Component {
  public:
    // Names of the effects played where the flight starts, along it and where it ends.
    std::string ps_Start;
    std::string ps_Missile;
    std::string ps_End;
    // The flight's ends, in the projectile's parent space.
    engine::Vector3 pos_Start;
    engine::Vector3 pos_End;
    EnemyReceiver* target = nullptr;
    uint64_t deal = 0;
    bool isCritical = false;
    float t = 0;
    bool isEnemyDead = false;
    float BulletSpeed = PetBulletTemplate{}.BulletSpeed;
    bool isMove = false;

    // Makes a projectile from the template under `parent`, at `start` in the parent's space, its flight
    // effect playing; Bullet_Init then sends it off.
    static PetBullet* Spawn(engine::GameObject* parent, const PetBulletTemplate& look, engine::Vector3 start);

    void Bullet_Init(EnemyReceiver* enemy, uint64_t damage, bool critical, engine::Vector3 start);

  protected:
    void Update() override;

  private:
    void Hit();
    // Leaves the end effect where the projectile is and removes the projectile.
    void End();
    void LeaveEffect(const std::string& effect, engine::Vector3 localPosition) const;
    // The target's head point in the projectile's parent space.
    engine::Vector3 HeadPoint(const EnemyReceiver& enemy) const;
    bool ended_ = false;
};
