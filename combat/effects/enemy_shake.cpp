#include "combat/effects/enemy_shake.h"

#include "engine/random.h"
#include "engine/rect_transform.h"

// The pose is kept in the parent's space: the slots' parents never move, so it is the pose the shake
// returns to, the jitter is in field units, and no frame needs a matrix inverse.
void EnemyShake::Awake() {
    Shaking = false;
    OriginalPos = transform().localPosition();
    OriginalRot = transform().localRotation();
}

void EnemyShake::DoShake() {
    ShakeDecay = kShakeDecay;
    ShakeIntensity = kShakeIntensity;
    Shaking = true;
}

void EnemyShake::ShakeReset() {
    Shaking = false;
    ShakeIntensity = 0;
    transform().SetLocalPosition(OriginalPos);
    transform().SetLocalRotation(OriginalRot);
}

void EnemyShake::Update() {
    if (ShakeIntensity <= 0) return;
    transform().SetLocalPosition(OriginalPos + engine::Random::insideUnitSphere() * ShakeIntensity);
    auto jitter = [this] { return engine::Random::Range(-ShakeIntensity, ShakeIntensity) * kRotationShare; };
    engine::Quaternion jittered = OriginalRot;
    jittered.x += jitter();
    jittered.y += jitter();
    jittered.z += jitter();
    jittered.w += jitter();
    transform().SetLocalRotation(jittered);
    ShakeIntensity -= ShakeDecay;
    if (ShakeIntensity <= 0) Shaking = false;
}
