/*
 * Jitters the transform each frame while the intensity lasts, then restores the rest pose once.
 * DoShake during a running shake restarts it at full intensity around the same rest pose.
 */
#include "combat/effects/camera_shake.h"

#include "engine/rect_transform.h"

void CameraShake::DoShake() {
    OriginalPos = ResetPos;
    OriginalRot = engine::Quaternion::Euler(ResetRot);
    ShakeIntensity = Intensity;
    ShakeDecay = ShakeJitter::kDecay;
    Shaking = true;
}

void CameraShake::Update() {
    if (ShakeIntensity > 0) {
        ShakeJitter::Apply(transform(), OriginalPos, OriginalRot, ShakeIntensity);
        ShakeIntensity -= ShakeDecay;
    } else if (Shaking) {
        Shaking = false;
        ShakeIntensity = 0;
        transform().SetLocalPosition(ResetPos);
        transform().SetLocalRotation(engine::Quaternion::Euler(ResetRot));
    }
}
