#pragma once
// Points on a cubic Bezier curve: the flight path of thrown items and reward pickups.

#include <array>

#include "engine/math.h"

class Bezier {
  public:
    // The point at t on the curve P0..P3, in single precision; t is not clamped.
    static engine::Vector3 CubicPoint(const std::array<engine::Vector3, 4>& points, float t);
};
