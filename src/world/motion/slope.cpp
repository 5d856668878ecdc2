/*
 * Measures the slope of the ground with two downward rays and turns objects to match it. When
 * either ray misses there is no pitch, and TiltToGround leaves the rotations as they are.
 */
#include "world/motion/slope.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace Kestrune {

std::optional<float> PitchBetween(Vec3 back, Vec3 front, LayerMask ground) {
    const auto belowBack = Physics::Raycast(back, kDown, kInfinity, ground);
    const auto belowFront = Physics::Raycast(front, kDown, kInfinity, ground);
    if (!belowBack || !belowFront) return std::nullopt;
    // With hits 6 apart and the front one 1 lower, the pitch is about 9.5; with it 1 higher, about
    // 350.5.
    return EulerAngles(LookRotation(belowFront->point - belowBack->point)).x;
}

std::optional<float> GroundPitch(const Object& body, float reach, LayerMask ground) {
    constexpr float kProbeHeight = 2;
    // Starting 2 above the body keeps the rays over ground that rises a little toward either end.
    const Vec3 centre = body.position() + kUp * kProbeHeight;
    return PitchBetween(centre - body.forward() * reach, centre + body.forward() * reach, ground);
}

std::optional<float> TiltToGround(Object& model, Object* rider, const Animator* tack, LayerMask ground) {
    constexpr float kReach = 3;
    const std::optional<float> pitch = GroundPitch(model, kReach, ground);
    if (!pitch) return pitch;
    // Rider and tack take the model's yaw, so they face the way the horse does.
    for (Object* part : {&model, rider, tack ? &tack->object() : nullptr}) SetPitch(part, *pitch, model);
    return pitch;
}

void SetPitch(Object* object, float pitch, const Object& heading) {
    if (object) object->SetRotation(Euler(pitch, heading.eulerAngles().y, 0));
}

}  // namespace Kestrune
