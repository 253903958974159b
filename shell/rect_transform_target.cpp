#include "shell/rect_transform_target.h"

#include <cmath>

#include "engine/rect_transform.h"
#include "engine/time.h"

namespace {

// Runs from 0 up to length and back down at one unit per second.
float PingPong(float t, float length) {
    const float period = 2 * length;
    const float phase = t - std::floor(t / period) * period;
    return length - std::fabs(phase - length);
}

}  // namespace

void RectTransformTarget::Update() {
    const float s = 1 + PingPong(engine::Time::time(), kPulse);
    // The depth scale takes the object's own depth, 0 for a flat UI marker.
    transform().SetLocalScale({s, s, transform().position().z});
}
