#pragma once
// The behaviour of one animator state of the heroine: entering the state plays its skeletal animation,
// looping, on track 0 of the figure on the animator's object.

#include <string>

#include "engine/animator.h"

class SkelAnimationScript {
  public:
    static constexpr int kTrack = 0;

    std::string animationName;
    float speed = 1;

    // Runs this behaviour whenever `animator` enters `state`.
    void AttachTo(engine::Animator& animator, const std::string& state) const;
    void OnStateEnter(const engine::Animator& animator) const;
};
