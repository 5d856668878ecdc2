#pragma once

// The physics layer's own view of Bullet. Only its .cpp files include this.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/physics.h"

namespace Kestrune {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A collider as Bullet holds it.
struct Body {
    explicit Body(Collider& owner);

    bool Ignores(const Body& other) const;
    /// A mesh on the ground layer, which characters stand on and never meet as a wall.
    bool isTerrain() const;

    Collider& collider;
    const int id;  ///< Rises in the order of making, which is also the order of contact reports.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    Mat4 placedBy;  ///< The object's matrix when `object` was last placed.
    Vec3 shapedAtScale;
    float thickness = 0;                  ///< Half the shape's smallest extent.
    std::optional<btTransform> lastStep;  ///< Where the last physics step left it.
    std::vector<int> ignored;
};

/// Every enabled collider, kept in step with its object.
class CollisionWorld {
public:
    using Filter = std::function<bool(const Body&)>;

    static CollisionWorld& Get();

    void Add(Body& body);
    void Remove(Body& body);
    /// Takes in new colliders and follows those that move. Call it before a query.
    void Sync();
    /// Follows one body that is known to have moved.
    void Place(Body& body);

    std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float length, const Filter& accepts);
    /// The bodies whose bounds meet a box, in the order of their ids.
    std::vector<Body*> Near(const btVector3& min, const btVector3& max, const Filter& accepts);
    bool Touch(Body& a, Body& b);

    const std::vector<Body*>& movers() const { return _movers; }

private:
    CollisionWorld();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btNullPairCache _noPairs;  ///< Contacts are searched for along each mover's way instead.
    btDbvtBroadphase _broadphase{&_noPairs};
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<Body*> _waiting;
    std::vector<Body*> _movers;
};

}  // namespace Kestrune
