#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace Kestrune {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kUnitsPerMetre = 4;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is clamped to 0..1, here and in every other interpolation.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Rises from 0 at `from` to 1 at `to`, flat at both ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The share of a gap to close in `deltaTime` so that 63 % is closed in `seconds`, at any frame rate.
float Damping(float seconds, float deltaTime);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// `v` with its height taken away.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// In 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// In -180..180; about `kUp`, positive when `to` lies to the right of `from`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Applies roll, then pitch (positive is nose-down), then yaw (positive turns right).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);
/// The rotation whose forward is `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// A rectangle by its lower left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 centre() const { return min + size / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max().x && p.y < max().y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Kestrune
