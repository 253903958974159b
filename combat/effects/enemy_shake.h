#pragma once
// The shake of a hit enemy: a few frames of jitter around the pose it had when it was made.

#include "engine/component.h"
#include "engine/math.h"

class EnemyShake : public engine::Component {
  public:
    // Strength of a fresh shake and what each frame takes off it (so a shake lasts 15 frames).
    static constexpr float kShakeIntensity = 0.3f;
    static constexpr float kShakeDecay = 0.02f;
    // Share of the strength that jitters each rotation component.
    static constexpr float kRotationShare = 0.1f;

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
