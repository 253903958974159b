/*
 * Evaluates the cubic as a weighted sum whose four weights add up to 1.
 */
#include "state/bezier.h"

engine::Vector3 Bezier::CubicPoint(const std::array<engine::Vector3, 4>& points, float t) {
    const float u = 1.0f - t;
    return u * u * u * points[0] + 3.0f * u * u * t * points[1] + 3.0f * u * t * t * points[2] +
           t * t * t * points[3];
}
