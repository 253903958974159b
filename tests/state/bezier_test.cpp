/*
 * Checks Bezier::CubicPoint against points worked out by hand, inside and outside the range 0 to
 * 1.
 */
#include "state/bezier.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(BezierTest, CubicPointAlongTheCurve) {
    const std::array<Vector3, 4> points = {Vector3{0, 0, 0}, Vector3{0, 4, 0}, Vector3{4, 4, 2},
                                           Vector3{4, 0, 8}};
    struct Case {
        float t;
        Vector3 point;
    };
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so z is 0.75 + 1 = 1.75. At 2 they are -1, 6,
    // -12 and 8, so x is -48 + 32 = -16.
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {1.0f, {4, 0, 8}},
        {0.5f, {2, 3, 1.75f}},
        // Not clamped: the curve's polynomial continues past the ends.
        {2.0f, {-16, -24, 40}},
        {-1.0f, {20, -24, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(Bezier::CubicPoint(points, c.t), c.point);
    }
}

}  // namespace
