/*
 * Does the rotation and affine matrix arithmetic for the scene's value types. Quaternions are
 * turned into matrix rows by RotationRows, which rotating a vector, reading Euler angles and
 * building a TRS matrix all share. Matrices store three rows of four; the fourth row is taken as 0
 * 0 0 1 and never stored.
 */
#include "engine/math.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kFullTurn = 360.0f;
// Below this |cos(pitch)| the x rotation is treated as +-90 degrees (gimbal lock).
constexpr float kGimbalEpsilon = 1e-6f;

float WrapDegrees(float deg) {
    float wrapped = std::fmod(deg, kFullTurn);
    // fmod keeps the sign of its input, so -90 becomes 270 here. A tiny negative angle can round
    // up to exactly 360 when the turn is added, and the next line returns 0 for it.
    if (wrapped < 0) wrapped += kFullTurn;
    return wrapped >= kFullTurn ? 0.0f : wrapped;
}

Quaternion AxisAngle(float ax, float ay, float az, float deg) {
    // A unit quaternion holds the sine and cosine of half the angle: 90 degrees about z gives z
    // and w of about 0.707. The axis must have length 1.
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Rotation matrix rows of a unit quaternion.
void RotationRows(Quaternion q, float r[3][3]) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AxisAngle(0, 1, 0, yDeg) * AxisAngle(1, 0, 0, xDeg) * AxisAngle(0, 0, 1, zDeg);
}

Quaternion Quaternion::normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero or non-finite length has no direction to keep, so the result falls back to no
    // rotation.
    if (len <= 0 || !std::isfinite(len)) return identity();
    return {x / len, y / len, z / len, w / len};
}

Vector3 Quaternion::eulerAngles() const {
    float r[3][3];
    RotationRows(normalized(), r);
    // Rounding can push the matrix entry slightly past 1, where asin would return NaN.
    float sinX = std::fmax(-1.0f, std::fmin(1.0f, -r[1][2]));
    float xRad = std::asin(sinX);
    float yRad = 0;
    float zRad = 0;
    if (std::fabs(std::cos(xRad)) > kGimbalEpsilon) {
        yRad = std::atan2(r[0][2], r[2][2]);
        zRad = std::atan2(r[1][0], r[1][1]);
    } else {
        // At x = +-90 degrees, y and z turn about the same axis and only their combination can be
        // recovered. All of it goes to y and z stays 0: Euler(90, 30, 10) reads back as about (90,
        // 20, 0).
        yRad = std::atan2(-r[2][0], r[0][0]);
    }
    return {WrapDegrees(xRad * kRadToDeg), WrapDegrees(yRad * kRadToDeg), WrapDegrees(zRad * kRadToDeg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    float r[3][3];
    // Unlike TRS, this does not normalize q, so callers must pass a unit quaternion or the vector
    // is distorted.
    RotationRows(q, r);
    return {r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z, r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z,
            r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    float r[3][3];
    RotationRows(rotation.normalized(), r);
    const float s[3] = {scale.x, scale.y, scale.z};
    const float t[3] = {translation.x, translation.y, translation.z};
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        // Scaling columns applies the scale before the rotation, along the object's own axes.
        for (int col = 0; col < 3; ++col) out.m[row][col] = r[row][col] * s[col];
        out.m[row][3] = t[row];
    }
    return out;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return MultiplyVector(p) + translation();
}

Matrix4x4 Matrix4x4::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], k = m[2][2];
    const float c00 = e * k - f * h, c01 = c * h - b * k, c02 = b * f - c * e;
    // Expands along the first row, reusing c00; the other two brackets are the cofactors that
    // reappear in the first column of the result.
    const float det = a * c00 + b * (f * g - d * k) + c * (d * h - e * g);
    if (det == 0 || !std::isfinite(det)) return {};
    const float inv = 1.0f / det;
    Matrix4x4 out;
    out.m[0][0] = c00 * inv;
    out.m[0][1] = c01 * inv;
    out.m[0][2] = c02 * inv;
    out.m[1][0] = (f * g - d * k) * inv;
    out.m[1][1] = (a * k - c * g) * inv;
    out.m[1][2] = (c * d - a * f) * inv;
    out.m[2][0] = (d * h - e * g) * inv;
    out.m[2][1] = (b * g - a * h) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    // Undoes the translation in the inverted space: a scale of 2 with an offset of 6 inverts to a
    // scale of 0.5 with an offset of -3.
    Vector3 t = out.MultiplyVector(translation());
    out.m[0][3] = -t.x;
    out.m[1][3] = -t.y;
    out.m[2][3] = -t.z;
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The implied last row of b adds a's translation to the fourth column only. With a
            // scaling by 2 and moving by 5, and b moving by 3, the sum is 5 + 2 * 3 = 11, so b
            // acts first.
            float sum = col == 3 ? a.m[row][3] : 0.0f;
            for (int i = 0; i < 3; ++i) sum += a.m[row][i] * b.m[i][col];
            out.m[row][col] = sum;
        }
    }
    return out;
}

}  // namespace engine
