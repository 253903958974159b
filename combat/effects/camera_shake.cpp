#include "combat/effects/camera_shake.h"

#include "engine/random.h"
#include "engine/rect_transform.h"

void CameraShake::DoShake() {
    OriginalPos = ResetPos;
    OriginalRot = engine::Quaternion::Euler(ResetRot);
    ShakeIntensity = Intensity;
    ShakeDecay = kShakeDecay;
    Shaking = true;
}

void CameraShake::Update() {
    if (ShakeIntensity > 0) {
        transform().SetLocalPosition(OriginalPos + engine::Random::insideUnitSphere() * ShakeIntensity);
        auto jitter = [this] {
            return engine::Random::Range(-ShakeIntensity, ShakeIntensity) * kRotationShare;
        };
        engine::Quaternion jittered = OriginalRot;
        jittered.x += jitter();
        jittered.y += jitter();
        jittered.z += jitter();
        jittered.w += jitter();
        transform().SetLocalRotation(jittered);
        ShakeIntensity -= ShakeDecay;
    } else if (Shaking) {
        Shaking = false;
        ShakeIntensity = 0;
        transform().SetLocalPosition(ResetPos);
        transform().SetLocalRotation(engine::Quaternion::Euler(ResetRot));
    }
}
