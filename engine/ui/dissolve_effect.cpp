/*
 * Steps a dissolve factor by scaled time, so it pauses while timeScale is 0.
 */
#include "engine/ui/dissolve_effect.h"

#include <algorithm>

#include "engine/time.h"

namespace engine {

void DissolveEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
    effectFactor = reverse ? 1.0f : 0.0f;
}

void DissolveEffect::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    // A duration of 0 or less finishes on the first update, without dividing.
    float progress = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    effectFactor = reverse ? 1 - progress : progress;
    if (progress >= 1) playing_ = false;
}

}  // namespace engine
