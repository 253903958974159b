/*
 * Unscaled time advances the angle, fmod keeps it under 360, and the minus sign turns it
 * clockwise.
 */
#include "startup/loading_spinner.h"

#include <cmath>

#include "engine/math.h"
#include "engine/rect_transform.h"
#include "engine/time.h"

void LoadingSpinner::Update() {
    angle = std::fmod(angle + kDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, -angle));
}
