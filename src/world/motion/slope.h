#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Kestrune {

class Animator;

/// The steady fall that keeps walkers and horses on the ground, in units a second.
inline constexpr float kFallSpeed = 39.48f;

/// The pitch of the ground from straight below `back` to straight below `front`, as in `GroundPitch`.
std::optional<float> PitchBetween(Vec3 back, Vec3 front, LayerMask ground);
/// The pitch of the ground between `reach` behind `body` and `reach` ahead of it, in 0..360 with small angles
/// nose-down. Nothing when the ground is missing under either point.
std::optional<float> GroundPitch(const Object& body, float reach, LayerMask ground);

/// Tilts a horse's model to the ground under it, and its rider and tack with it. Gives the pitch as `GroundPitch` does.
std::optional<float> TiltToGround(Object& model, Object* rider, const Animator* tack, LayerMask ground);

/// Gives `object`, if any, this pitch and the yaw of `heading`, without roll.
void SetPitch(Object* object, float pitch, const Object& heading);
inline void SetPitch(Object* object, float pitch) {
    if (object) SetPitch(object, pitch, *object);
}

}  // namespace Kestrune
