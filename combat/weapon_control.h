#pragma once
// The heroine's shot launcher: decides whether a shot may leave and with which picture, size, speed,
// sound, path and damage, then makes the shot.

#include <gmpxx.h>

#include <string>
#include <vector>

#include "combat/bullet_type.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

class EnemyReceiver;
class ObjectPool;
class PlayerBullet;
struct PlayerSaveData;

class WeaponControl : public engine::Component {
  public:
    // Stored critical attack values above this take the arbitrary-precision damage formulas.
    static constexpr uint64_t kBigDamageThreshold = 5'000'000'000'000'000'000ULL;
    static constexpr float kRageMeteoSize = 10;
    // Where meteors start, in the field's space: x and y ranges of the thrown meteor, x range and height
    // of the rage meteor.
    static constexpr float kMeteoStartMinX = -40;
    static constexpr float kMeteoStartMaxX = -30;
    static constexpr float kMeteoStartMinY = -9;
    static constexpr float kMeteoStartMaxY = 13.5f;
    static constexpr float kRageStartMinX = -30;
    static constexpr float kRageStartMaxX = 0;
    static constexpr float kRageStartY = 20;
    static constexpr float kPercent = 100;

    std::string Sprite_RageMode_Meteo;
    float BulletSpeed_Normal = 1;
    float BulletSpeed_Meteo = 1;
    float BulletSpeed_RageMeteo = 1;
    // Candidates for the first and second control point of a path; the scene gives each at least one.
    std::vector<engine::GameObject*> Point_Blue;
    std::vector<engine::GameObject*> Point_Green;
    float InstantatePosRandomValue = 8;
    // Drawn size of a shot's picture at size 1, in the field's units.
    engine::Vector2 shotSpriteSize{1, 1};

    // True when a shot left.
    bool Fire(BulletType kind, EnemyReceiver* target);
    // The world boss form: no shot reaches the world boss.
    bool Fire_TargetWB(BulletType kind) const;

    // The damage of one shot and whether it is critical, from the record (draws the critical roll).
    static mpz_class ShotDamage(const PlayerSaveData& data, bool isRage, bool& critical);
    // The same into an existing number, which keeps its storage.
    static void ShotDamage(const PlayerSaveData& data, bool isRage, bool& critical, mpz_class& damage);

  private:
    // World to the space the shots fly in.
    engine::Matrix4x4 ShotSpace() const;
    engine::Vector3 PickPoint(const std::vector<engine::GameObject*>& points,
                              const engine::Matrix4x4& shotSpace) const;
    // A shot under `parent` for this throw: one that landed there, or a new one.
    PlayerBullet* TakeShot(engine::GameObject* parent);

    // The pool of landed shots, and the parent it belongs to.
    ObjectPool* shotPool_ = nullptr;
    const engine::GameObject* shotPoolParent_ = nullptr;
    // The damage of the shot being thrown; kept, so its storage serves every throw.
    mpz_class damage_;
};
