#pragma once
// The shake of a camera: a few frames of jitter around its rest pose, then back to that pose.

#include "combat/effects/shake_jitter.h"
#include "engine/component.h"
#include "engine/math.h"

class CameraShake : public engine::Component {
  public:
    static constexpr float kDefaultIntensity = ShakeJitter::kIntensity;

    float Intensity = kDefaultIntensity;
    float ShakeDecay = 0;
    float ShakeIntensity = 0;
    bool Shaking = false;
    // The pose the running shake jitters around, in the parent's space.
    engine::Vector3 OriginalPos;
    engine::Quaternion OriginalRot;
    // The camera's rest pose (position and Euler angles in degrees), in the parent's space.
    engine::Vector3 ResetPos;
    engine::Vector3 ResetRot;

    void DoShake();

  protected:
    void Update() override;
};
