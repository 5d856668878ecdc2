/*
 * Keeps one Bullet collision world, without dynamics, and answers rays, ball sweeps, bounds
 * searches and pair tests about it. An enabled collider waits in a queue until Sync shapes, places
 * and enters it; from then on Sync re-places just those movers whose object's matrix has changed.
 * Queries see what the last Sync or Place left, so Sync comes first. Near finds candidates by
 * bounds alone; Touch settles a pair by the distance between cores or, where that cannot tell, by
 * Bullet's full contact test.
 */
#include "engine/physics/collision_world.h"

#include <cstring>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/scene/object.h"

namespace Kestrune {
namespace {

// An infinite length has to be cut down: times a zero component of the direction it would give NaN
// as the ray's end.
constexpr float kLongestRay = 3000;
constexpr float kCornerRounding = 0.005f;

int bodiesMade = 0;

Body& BodyOf(const btCollisionObject* object) {
    return *static_cast<Body*>(object->getUserPointer());
}
Body& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
}

// Bakes size and scale into a new Bullet shape, since the body's transform carries only turn and
// place. `thickness` sets how finely FindContacts samples a mover's way; a mesh keeps its 0.
void Shape(Body& body, Vec3 scale) {
    body.shapedAtScale = scale;
    const float across = std::max(scale.x, scale.z);
    if (const auto* box = dynamic_cast<BoxCollider*>(&body.collider)) {
        // No half extent falls below 0.01. Bullet counts a box's margin as part of its size, so
        // with 0.005 taken off a core remains. A box of size 0 becomes 0.02 across.
        const Vec3 half = glm::max(box->size * scale / 2.f, 2 * kCornerRounding);
        body.shape = std::make_unique<btBoxShape>(ToBullet(half));
        body.shape->setMargin(kCornerRounding);
        body.thickness = std::min({half.x, half.y, half.z});
    } else if (const auto* sphere = dynamic_cast<SphereCollider*>(&body.collider)) {
        body.thickness = sphere->radius * std::max(across, scale.y);
        body.shape = std::make_unique<btSphereShape>(body.thickness);
    } else if (const auto* capsule = dynamic_cast<CapsuleCollider*>(&body.collider)) {
        body.thickness = capsule->radius * across;
        // Bullet wants the length between the cap centres. Radius 0.5 and height 2 leave 2 - 1 = 1
        // at scale 1; at scale (3, 1, 1) the radius is 1.5, 2 - 3 is cut to 0, and a ball remains.
        const float straight = std::max(capsule->height * scale.y - 2 * body.thickness, 0.f);
        body.shape = std::make_unique<btCapsuleShape>(body.thickness, straight);
    } else {
        const auto& mesh = dynamic_cast<MeshCollider&>(body.collider);
        const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices.at(mesh.indices[i]) * scale); };
        body.triangles = std::make_unique<btTriangleMesh>();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            body.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        body.shape =
            std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), /*useQuantizedAabbCompression=*/true);
    }
    body.object.setCollisionShape(body.shape.get());
}

/// Pairs are tested one at a time, so the usual room for thousands would lie idle.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return pools;
}

/// Keeps the nearest hit among the bodies that a filter accepts.
template <class Closest>
struct Filtered : Closest {
    Filtered(const btVector3& from, const btVector3& to, const CollisionWorld::Filter& filter)
        : Closest(from, to), accepts(filter) {}

    // Takes the place of Bullet's own test of groups and masks. The filter is held by reference,
    // so it must outlive the query.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body& body = BodyOf(proxy);
        return !body.collider.isTrigger && accepts(body);
    }

    const CollisionWorld::Filter& accepts;
};

/// Whether two convex shapes overlap once each is grown by its margin, or nothing when that cannot be told. Only the
/// distance between their cores is found: how deep they lie in each other, most of the cost of a contact, is not.
std::optional<bool> Overlap(const btConvexShape& a, const btTransform& aPlace, const btConvexShape& b,
                            const btTransform& bPlace) {
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = bPlace.getOrigin() - aPlace.getOrigin();
    // A ball's core is its centre and its margin the radius: two balls of radius 0.5 with centres
    // 0.8 apart touch, as 0.8 <= 0.5 + 0.5. Where the cores themselves meet, Distance fails with
    // the status Penetrating; any other failure tells nothing.
    if (btGjkEpaSolver2::Distance(&a, aPlace, &b, bPlace, guess, results)) {
        return results.distance <= a.getMargin() + b.getMargin();
    }
    if (results.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    return std::nullopt;
}

/// The same for a convex shape and the triangles of a mesh near it.
std::optional<bool> Overlap(const btConvexShape& shape, const btTransform& place, const Body& mesh) {
    struct EachTriangle : btTriangleCallback {
        EachTriangle(const btConvexShape& convex, const btTransform& inMesh, btScalar triangleMargin)
            : shape(convex), place(inMesh), margin(triangleMargin) {}
        void processTriangle(btVector3* corners, int, int) override {
            if (touching) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(margin);
            const std::optional<bool> overlap = Overlap(shape, place, triangle, btTransform::getIdentity());
            touching = overlap.value_or(false);
            unsure |= !overlap;
        }
        const btConvexShape& shape;
        const btTransform place;
        const btScalar margin;
        bool touching = false;
        bool unsure = false;
    };
    const auto& triangles = static_cast<const btConcaveShape&>(*mesh.shape);
    EachTriangle each(shape, mesh.object.getWorldTransform().inverseTimes(place), triangles.getMargin());
    btVector3 min, max;
    shape.getAabb(each.place, min, max);
    // The bounds already hold the shape's own margin. The mesh's is added so that no triangle
    // within both margins is missed.
    const btVector3 margin(each.margin, each.margin, each.margin);
    triangles.processAllTriangles(&each, min - margin, max + margin);
    // One sure touch outweighs the triangles that could not be told; without one, a single unsure
    // triangle leaves the answer open.
    if (each.touching) return true;
    if (each.unsure) return std::nullopt;
    return false;
}

}  // namespace

// Runs inside the collider's constructor, before the derived part exists, so its kind is not asked
// for until Place. BodyOf relies on the user pointer, so a body must stay at its address.
Body::Body(Collider& owner) : collider(owner), id(++bodiesMade) {
    object.setUserPointer(this);
}

bool Body::Ignores(const Body& other) const {
    // Ignoring itself keeps a mover out of its own search. Ids are kept instead of pointers, so an
    // entry may outlast its collider.
    return &other == this || std::ranges::count(ignored, other.id) > 0;
}

bool Body::isTerrain() const {
    return triangles && collider.object().layer == Layer::ground;
}

CollisionWorld::CollisionWorld() : _configuration(SmallPools()) {}

CollisionWorld& CollisionWorld::Get() {
    static CollisionWorld& world = *new CollisionWorld;  // Lives as long as the objects do.
    return world;
}

// Only queued, because Object::Attach can enable a collider before its maker has set the size.
void CollisionWorld::Add(Body& body) {
    _waiting.push_back(&body);
}

void CollisionWorld::Remove(Body& body) {
    body.lastStep.reset();
    if (std::erase(_waiting, &body) > 0) return;
    if (body.object.getBroadphaseHandle()) _world.removeCollisionObject(&body.object);
    std::erase(_movers, &body);
}

void CollisionWorld::Sync() {
    for (Body* body : _movers) {
        // Compared bit by bit: a 0 that turns into -0 costs one needless Place, while a NaN equals
        // itself and does not force one at every Sync.
        if (std::memcmp(&body->placedBy, &body->collider.object().matrix(), sizeof(Mat4)) != 0) Place(*body);
    }
    if (_waiting.empty()) return;
    // Placing comes first, since Bullet needs the shape and transform for the bounds when an
    // object is added. `moves` is read just here, so a later change waits for the next enabling.
    for (Body* body : std::exchange(_waiting, {})) {
        Place(*body);
        _world.addCollisionObject(&body->object);
        if (body->collider.moves) _movers.push_back(body);
    }
}

void CollisionWorld::Place(Body& body) {
    constexpr float kSameScale = 1e-3f;
    const Object& object = body.collider.object();
    const Vec3 scale = object.worldScale();
    // Measured against the scale that the shape was built at, not the last one seen, so slow
    // growth adds up: from 1, 1.0004 and 1.0008 keep the shape and 1.0012 rebuilds it.
    if (!body.shape || Distance(scale, body.shapedAtScale) > kSameScale) Shape(body, scale);

    const Quat turn = object.rotation();
    body.placedBy = object.matrix();
    body.object.setWorldTransform(
        btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(object.TransformPoint(body.collider.center))));
    if (body.object.getBroadphaseHandle()) _world.updateSingleAabb(&body.object);
}

std::optional<RayHit> CollisionWorld::Cast(Vec3 origin, float radius, Vec3 direction, float length,
                                           const Filter& accepts) {
    direction = Normalized(direction);
    length = std::min(length, kLongestRay);
    // `!(length > 0)` also turns away NaN, which `std::min` lets through in this order of
    // arguments. One NaN or infinite coordinate is enough to spoil the sum.
    if (direction == Vec3{} || !(length > 0) || !std::isfinite(origin.x + origin.y + origin.z)) return std::nullopt;
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * length);
    const auto hitOf = [&](const auto& nearest, const btCollisionObject* object) -> std::optional<RayHit> {
        if (!nearest.hasHit()) return std::nullopt;
        return RayHit{FromBullet(nearest.m_hitPointWorld), Normalized(FromBullet(nearest.m_hitNormalWorld)),
                      nearest.m_closestHitFraction * length, &BodyOf(object).collider};
    };

    if (radius == 0) {
        Filtered<btCollisionWorld::ClosestRayResultCallback> nearest(from, to, accepts);
        nearest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        _world.rayTest(from, to, nearest);
        return hitOf(nearest, nearest.m_collisionObject);
    }
    Filtered<btCollisionWorld::ClosestConvexResultCallback> nearest(from, to, accepts);
    const btSphereShape ball(radius);
    const btQuaternion upright = btQuaternion::getIdentity();
    _world.convexSweepTest(&ball, btTransform(upright, from), btTransform(upright, to), nearest);
    return hitOf(nearest, nearest.m_hitCollisionObject);
}

// Triggers are left to the filter, unlike in Cast. Bounds that meet do not yet mean contact.
std::vector<Body*> CollisionWorld::Near(const btVector3& min, const btVector3& max, const Filter& accepts) {
    struct Gather : btBroadphaseAabbCallback {
        explicit Gather(const Filter& filter) : accepts(filter) {}
        bool process(const btBroadphaseProxy* proxy) override {
            if (Body& body = BodyOf(proxy); accepts(body)) found.push_back(&body);
            return true;
        }
        const Filter& accepts;
        std::vector<Body*> found;
    } gather(accepts);
    _broadphase.aabbTest(min, max, gather);
    std::ranges::sort(gather.found, {}, &Body::id);
    return std::move(gather.found);
}

// Goes by the bodies' transforms, not their objects, which lets FindContacts try a mover at
// earlier places. A mesh is known by its `triangles`; in a mixed pair the convex shape goes first.
bool CollisionWorld::Touch(Body& a, Body& b) {
    const btTransform& aPlace = a.object.getWorldTransform();
    const btTransform& bPlace = b.object.getWorldTransform();
    const auto* aConvex = a.triangles ? nullptr : static_cast<const btConvexShape*>(a.shape.get());
    const auto* bConvex = b.triangles ? nullptr : static_cast<const btConvexShape*>(b.shape.get());
    std::optional<bool> overlap;
    if (aConvex && bConvex)
        overlap = Overlap(*aConvex, aPlace, *bConvex, bPlace);
    else if (aConvex)
        overlap = Overlap(*aConvex, aPlace, b);
    else if (bConvex)
        overlap = Overlap(*bConvex, bPlace, a);
    if (overlap) return *overlap;

    // Two meshes, or a pair too slight for the quick test to tell: the whole contact is worked out.
    struct Any : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // A reported point may still have a gap: a distance of 0.02 does not count, -0.01
            // does.
            touching |= point.getDistance() <= 0;
            return 0;
        }
        bool touching = false;
    } any;
    _world.contactPairTest(&a.object, &b.object, any);
    return any.touching;
}

}  // namespace Kestrune
