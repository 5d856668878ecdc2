/*
 * Implements the angle, vector and rotation helpers on top of glm, mostly as pure functions of
 * their arguments that build on one another. Degenerate input is caught early: vectors too short
 * for a direction become zero, and the rotations built from them fall back to fixed choices.
 */
#include "engine/math/math.h"

namespace Kestrune {
namespace {

constexpr float kShortestDirection = 1e-5f;

/// Rounding can leave a level angle a hair under zero, which must not read as 360.
float Wrapped(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = Degrees(radians);
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upward: -30 in 360 gives 330. The clamp catches
    // results that rounding pushes just outside.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Damping(float seconds, float deltaTime) {
    // Exponential decay makes two half steps close as much as one whole step, which a fixed share
    // per frame would not.
    return seconds > 0 ? 1 - std::exp(-deltaTime / seconds) : 1;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec2{};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3{};
}

float Angle(Vec3 a, Vec3 b) {
    // The arctangent needs no unit vectors and stays accurate near 0 and 180, where an arccosine
    // loses precision.
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Wrapped(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // given as yaw and roll is 0.
    if (level < kShortestDirection) return {pitch, Wrapped(std::atan2(-right.z, right.x)), 0};
    return {pitch, Wrapped(std::atan2(forward.x, forward.z)), Wrapped(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // A forward along `up` leaves the sideways direction open, so a fixed one is taken.
    if (right == Vec3{}) right = kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here too, which keeps a zero angle out of the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The minimum
    // keeps rounding above 1 from making the arccosine NaN.
    return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Kestrune
