#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Kestrune {

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

namespace Physics {

/// The nearest solid collider along a ray. Triggers, and colliders that the ray starts in, are passed over.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kInfinity,
                              LayerMask layers = kDefaultRayLayers);
/// The same for a ball; `distance` is how far its centre gets.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                 LayerMask layers = kDefaultRayLayers);

/// From now on the two neither stop nor report each other.
void IgnoreCollision(Collider& a, Collider& b);

/// For the main loop: reports the contacts that began and ended since the last step.
void Step();

}  // namespace Physics
}  // namespace Kestrune
