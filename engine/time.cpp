/*
 * Keeps a scaled and an unscaled clock, both moved on by one Advance per frame.
 */
#include "engine/time.h"

#include <cmath>

namespace engine {
namespace {

float NonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

}  // namespace

void Time::SetTimeScale(float scale) {
    timeScale_ = NonNegative(scale);
}

// At scale 0 a step of 0.025 still adds to unscaledTime_ and frameCount_, while time_ stands
// still.
void Time::Advance(float unscaledSeconds) {
    unscaledDeltaTime_ = NonNegative(unscaledSeconds);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    targetFrameRate_ = kDefaultTargetFrameRate;
}

}  // namespace engine
