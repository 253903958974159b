/*
 * Shakes an object at random around the pose recorded in Awake; DoShake sets the strength and each
 * Update lowers it.
 */
#include "combat/enemy_shake.h"

#include "engine/random.h"
#include "engine/rect_transform.h"

void EnemyShake::Awake() {
    Shaking = false;
    OriginalPos = transform().position();
    OriginalRot = transform().rotation();
}

void EnemyShake::DoShake() {
    // A hit during a shake restarts it at full strength and does not add to it.
    ShakeDecay = kShakeDecay;
    ShakeIntensity = kShakeIntensity;
    Shaking = true;
}

void EnemyShake::ShakeReset() {
    Shaking = false;
    ShakeIntensity = 0;
    transform().SetPosition(OriginalPos);
    transform().SetRotation(OriginalRot);
}

void EnemyShake::Update() {
    if (ShakeIntensity <= 0) return;
    // Offsets start from the stored pose, so they never add up to a drift.
    transform().SetPosition(OriginalPos + engine::Random::insideUnitSphere() * ShakeIntensity);
    auto jitter = [this] { return engine::Random::Range(-ShakeIntensity, ShakeIntensity) * kRotationShare; };
    engine::Quaternion jittered = OriginalRot;
    jittered.x += jitter();
    jittered.y += jitter();
    jittered.z += jitter();
    jittered.w += jitter();
    transform().SetRotation(jittered.normalized());
    ShakeIntensity -= ShakeDecay;
    if (ShakeIntensity <= 0) Shaking = false;
}
