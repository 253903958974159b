/*
 * Checks rotations and affine transforms within a small tolerance, partly by going there and back:
 * angles through a quaternion, a point through a matrix and its inverse.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    for (Vector3 angles : {Vector3{0, 0, 0}, Vector3{0, 0, 90}, Vector3{0, 0, 359}, Vector3{30, 45, 60},
                           Vector3{10, 200, 300}, Vector3{0, 180, 0}}) {
        ExpectNear(Quaternion::Euler(angles).eulerAngles(), angles);
    }
    // A negative angle comes back as its positive equivalent: -90 + 360 = 270.
    ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
}

TEST(MathTest, RotationTurnsVectorsCounterClockwiseAboutZ) {
    struct Case {
        float degrees;
        Vector3 want;
    };
    for (Case c : {Case{90, {0, 1, 0}}, Case{180, {-1, 0, 0}}, Case{-90, {0, -1, 0}}}) {
        ExpectNear(Quaternion::Euler(0, 0, c.degrees) * Vector3{1, 0, 0}, c.want);
    }
}

TEST(MathTest, InverseUndoesAnAffineTransform) {
    Matrix4x4 m = Matrix4x4::TRS({3, -2, 1}, Quaternion::Euler(10, 20, 30), {2, -0.5f, 4});
    Vector3 p{1.5f, 7, -3};
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // An x scale of 0 squashes space onto a plane, so no true inverse exists; the tolerance of 0
    // demands exactly p back.
    Matrix4x4 flat = Matrix4x4::TRS({1, 1, 1}, {}, {0, 1, 1});
    ExpectNear(flat.inverse().MultiplyPoint(p), p, 0);  // a singular matrix inverts to the identity
}

TEST(MathTest, DegenerateQuaternionNormalisesToTheIdentity) {
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.normalized()), Quaternion::identity());
    // The length is sqrt(8), so z and w become about 0.707 each and their squares add up to 1.
    Quaternion q = Quaternion{0, 0, 2, 2}.normalized();
    EXPECT_NEAR(q.z * q.z + q.w * q.w, 1, 1e-6);
}

}  // namespace
}  // namespace engine
