#include "world/motion/slope.h"

#include "engine/physics/physics.h"

namespace Kestrune {

std::optional<float> GroundPitch(const Object& body, float reach, LayerMask ground) {
    constexpr float kProbeHeight = 2;
    const Vec3 centre = body.position() + kUp * kProbeHeight;
    const auto front = Physics::Raycast(centre + body.forward() * reach, kDown, kInfinity, ground);
    if (!front) return std::nullopt;
    const auto back = Physics::Raycast(centre - body.forward() * reach, kDown, kInfinity, ground);
    if (!back) return std::nullopt;
    return EulerAngles(LookRotation(front->point - back->point)).x;
}

void SetPitch(Object* object, float pitch, const Object& heading) {
    if (object) object->SetRotation(Euler(pitch, heading.eulerAngles().y, 0));
}

}  // namespace Kestrune
