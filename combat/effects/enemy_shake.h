#pragma once
// The shake of a hit enemy: a few frames of jitter around the pose it had when it was made.

#include "combat/effects/shake_jitter.h"
#include "engine/component.h"
#include "engine/math.h"

class EnemyShake : public engine::Component {
  public:
    static constexpr float kShakeIntensity = ShakeJitter::kIntensity;

    bool Shaking = false;
    float ShakeDecay = 0;
    float ShakeIntensity = 0;
    // The pose to shake around, in the parent's space (the field's units).
    engine::Vector3 OriginalPos;
    engine::Quaternion OriginalRot;

    // A new hit restarts the shake at full strength.
    void DoShake();
    void ShakeReset();

  protected:
    void Awake() override;
    void Update() override;
};
