#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

struct Body;

/// A shape that rays and characters meet while the component is enabled. It follows its object's place, scale and
/// layer; its own size is read when it is first used, so set that where it is added.
///
/// Contacts are reported to the components on both objects, and need at least one side that `moves`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center;             ///< In the object's space.
    bool isTrigger = false;  ///< Stops nothing, and reports what enters it.
    /// Set it on what travels: the collider then follows its object at once, and looks for contacts along the whole
    /// way that it went in each physics step. Without it, a move of the object is seen only at the next enabling.
    bool moves = false;

    /// Says that the object was put somewhere else, so that what lies between does not count as touched.
    void Teleported();

    void OnEnable() override;
    void OnDisable() override;

    /// For the physics world.
    Body& body() const { return *_body; }

private:
    std::unique_ptr<Body> _body;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

/// Upright.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< Both caps included.
};

/// Triangles that never move. On the ground layer they are terrain: characters stand on top and never get below.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

}  // namespace Kestrune
