#include "combat/effects/enemy_shake.h"

#include "engine/rect_transform.h"

// The pose is kept in the parent's space: the slots' parents never move, so it is the pose the shake
// returns to, the jitter is in field units, and no frame needs a matrix inverse.
void EnemyShake::Awake() {
    Shaking = false;
    OriginalPos = transform().localPosition();
    OriginalRot = transform().localRotation();
}

void EnemyShake::DoShake() {
    ShakeDecay = ShakeJitter::kDecay;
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
    ShakeJitter::Apply(transform(), OriginalPos, OriginalRot, ShakeIntensity);
    ShakeIntensity -= ShakeDecay;
    if (ShakeIntensity <= 0) Shaking = false;
}
