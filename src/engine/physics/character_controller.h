#pragma once

#include "engine/physics/collider.h"

namespace Kestrune {

/// Where a move was stopped.
struct Contacts {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// Moves an upright capsule through the scene, sliding along whatever it meets.
class CharacterController : public CapsuleCollider {
public:
    CharacterController() { moves = true; }

    /// Moves by `motion` in world units. Gravity is the caller's business.
    Contacts Move(Vec3 motion);

    /// True when the last move ended on the ground.
    bool grounded() const { return _contacts.below; }
    /// Units a second that the last move really made.
    Vec3 velocity() const { return _velocity; }

    float stepHeight = 1.2f;  ///< A ledge up to this height is climbed.
    float slopeLimit = 45;    ///< Degrees; steeper ground is a wall.

private:
    Contacts _contacts;
    Vec3 _velocity;
    Vec3 _restingAt;  ///< Where the last move ended.
};

}  // namespace Kestrune
