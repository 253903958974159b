#pragma once
// One shot of the heroine in flight: flies its path to the target's head, deals its damage on arrival
// (nothing when the target died meanwhile) and leaves an impact effect that outlives it.

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>

#include "combat/bullet_type.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite_renderer.h"
#include "state/table_enums.h"

class EnemyReceiver;
class ObjectPool;

class PlayerBullet : public engine::Component {
  public:
    // The shot's object name; landed shots wait under it in their parent's ObjectPool.
    static constexpr const char* kObjectName = "PlayerBullet";
    // Seconds an impact effect stays after the shot is gone.
    static constexpr float kEffectSeconds = 1.25f;
    // How far the end point strays from the head of a monster, and of a boss.
    static constexpr float kNormalJitter = 2;
    static constexpr float kBossJitter = 4;
    static constexpr float kFullTurnDegrees = 360;
    // Progress per second until the shot is set up.
    static constexpr float kSpeedAtCreation = 2;

    // Names of the impact effects the shot leaves.
    std::string ps_Normal = "ps_Normal";
    std::string ps_Critical = "ps_Critical";
    std::string ps_RageMeteo = "ps_RageMeteo";
    engine::Vector3 pos_Start;
    engine::Vector3 pos_Via1;
    engine::Vector3 pos_Via2;
    engine::Vector3 pos_End;
    EnemyReceiver* target = nullptr;
    mpz_class deal;
    bool isCritical = false;
    BulletType type = BulletType::normal;
    engine::SpriteRenderer* myrender = nullptr;
    SoundTarget _SoundTarget = SoundTarget::MenuButton;
    engine::GameObject* Trail = nullptr;
    float t = 0;
    bool isEnemyDead = false;
    float BulletSpeed = kSpeedAtCreation;
    bool isMove = false;

    // The ordinary impact effect that goes with a hit sound.
    static std::string_view OrdinaryEffectFor(SoundTarget hitSound);

    // The path's points are in the shot's parent space; point 3 is the target's head.
    void Bullet_Init(BulletType kind, std::string_view sprite, EnemyReceiver* enemy,
                     const mpz_class& damage, bool critical, const std::array<engine::Vector3, 4>& path,
                     float size, float speed, SoundTarget hitSound);
    void Hit();
    void Explode();
    void RandomSpin();

  protected:
    void Update() override;

  private:
    void Fly(float step);
    void LeaveEffect(const std::string& effect, engine::Vector3 localPosition);
    // The pool of the shot's parent, where it and its effects wait when done.
    ObjectPool* Pool();

    bool exploded_ = false;
    ObjectPool* pool_ = nullptr;
    const engine::GameObject* poolParent_ = nullptr;
};
