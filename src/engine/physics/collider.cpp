/*
 * Ties a collider to the collision world: its body is handed over on enabling and taken back on
 * disabling.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace Kestrune {

Collider::Collider() : _body(std::make_unique<Body>(*this)) {}
Collider::~Collider() = default;

void Collider::Teleported() {
    _body->lastStep.reset();
}
void Collider::OnEnable() {
    CollisionWorld::Get().Add(*_body);
}
void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*_body);
}

}  // namespace Kestrune
