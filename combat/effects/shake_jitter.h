#pragma once
// One frame of a shake, the same for the camera's and a hit enemy's: a few frames of jitter around a
// rest pose, weaker each frame.

#include "engine/math.h"
#include "engine/rect_transform.h"

namespace ShakeJitter {

// Full strength, and what each frame takes off it (so a shake lasts about 15 frames).
inline constexpr float kIntensity = 0.3f;
inline constexpr float kDecay = 0.02f;
// Share of the strength that jitters each rotation component.
inline constexpr float kRotationShare = 0.1f;

// Puts the transform at a random point within `intensity` of `position` and at `rotation` with each
// component moved by up to intensity x kRotationShare.
void Apply(engine::RectTransform& transform, engine::Vector3 position, engine::Quaternion rotation,
           float intensity);

}  // namespace ShakeJitter
