/*
 * Moves a character through the collision world without simulating it as a body. Move deals with
 * resting characters at once and otherwise hands the motion to a Walk, which cuts it into strides.
 * Each stride goes sideways first, is pushed out of walls, looks for ground, and only then settles
 * its height. The contacts gathered on the way and the distance really covered go back to the
 * controller, which keeps them for the next call.
 */
#include "engine/physics/character_controller.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/core/time.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kSkin = 0.02f;
constexpr float kHighestTerrain = 500;
constexpr int kMostStrides = 64;
constexpr int kPushRounds = 3;

/// One move of a character. Its feet follow a ray down its axis, so it stands exactly on sloping ground; from step
/// height up, its axis is kept a radius away from walls.
class Walk {
public:
    Walk(CharacterController& character, CollisionWorld& world)
        : _character(character),
          _world(world),
          _radius(character.body().thickness),
          _height(character.height * character.body().shapedAtScale.y),
          _flattestWall(std::cos(Radians(character.slopeLimit))) {}

    /// Gives the motion that was really made.
    Vec3 Run(Vec3 motion) {
        const Vec3 start = _character.object().TransformPoint(_character.center) - kUp * (_height / 2);
        _feet = start;
        // Up to the cap, each stride is shorter than half a radius, so the axis cannot skip past a
        // thin wall. With a radius of 1, a motion of 1.2 takes 3 strides of 0.4.
        const int strides = std::min(1 + int(Length(Flat(motion)) / (_radius / 2)), kMostStrides);
        for (int i = 0; i < strides; ++i) Stride(motion / float(strides));
        return _feet - start;
    }

    Contacts contacts;

private:
    void Stride(Vec3 motion) {
        const Vec3 from = _feet;
        const bool wasGrounded = contacts.below || _character.grounded();
        // A grounded character that is not rising looks below its feet by as much as it goes
        // sideways, so it follows slopes of up to 45 degrees down instead of hopping off them. A
        // stride of 0.4 looks 0.42 down.
        const float cling = wasGrounded && motion.y <= 0 ? Length(Flat(motion)) + kSkin : 0;
        const float reach = std::max({-motion.y, cling, 0.f});

        std::optional<RayHit> ground = StepTo(from + Flat(motion), reach);
        if (wasGrounded && TooSteep(ground)) {
            contacts.sides = true;
            const Vec3 downhill = Normalized(Flat(ground->normal));
            // The part of the motion along the slope's level direction is taken out, which lets
            // the character slide along its foot. If that place is too steep as well, the stride
            // stays where it began.
            ground = StepTo(from + Flat(motion) - downhill * Dot(motion, downhill), reach);
            if (TooSteep(ground)) ground = StepTo(from, reach);
        }

        if (motion.y > 0) {
            // Rising stops at the first fixed thing above the head.
            const auto ceiling = _world.Cast(_feet + kUp * _height, 0, kUp, motion.y, fixed());
            contacts.above |= ceiling.has_value();
            if (ceiling) motion.y = ceiling->distance;
        }
        // With feet at 10, a fall of 0.1 and a cling of 0.42, ground at 9.6 is above 9.48, so the
        // feet are set on it. When rising, cling is 0 and only ground that reaches the raised feet
        // counts.
        contacts.below = ground && _feet.y + motion.y - cling <= ground->point.y;
        _feet.y = contacts.below ? ground->point.y : _feet.y + motion.y;
    }

    /// Goes as near to `place` as the walls allow, and finds the ground there.
    std::optional<RayHit> StepTo(Vec3 place, float reach) {
        const Vec3 heading = place - _feet;
        _feet = place;
        LeaveWalls(heading);
        const float above = _character.stepHeight + kSkin;
        // The ray starts just over step height, so a low step is found from above and climbed,
        // while anything higher is left to LeaveWalls.
        if (auto ground = _world.Cast(_feet + kUp * above, 0, kDown, above + reach + kSkin, fixed())) return ground;
        // Under the terrain, or at the foot of a cliff in it.
        return _world.Cast(_feet + kUp * kHighestTerrain, 0, kDown, kHighestTerrain, &Body::isTerrain);
    }

    bool TooSteep(const std::optional<RayHit>& ground) const {
        // Ground level with the feet or below never blocks, so steep terrain can be descended.
        if (!ground || ground->point.y <= _feet.y + kSkin / 10) return false;
        const bool steepTerrain = ground->collider->body().isTerrain() && ground->normal.y < _flattestWall;
        // Only terrain is held to the slope limit; for other ground the height of the step
        // decides.
        return steepTerrain || ground->point.y > _feet.y + _character.stepHeight + kSkin;
    }

    void LeaveWalls(Vec3 heading) {
        const Vec3 around{2 * _radius, 0, 2 * _radius};
        // Moving bodies are included here but not in `fixed`, so they can push a character aside
        // but do not carry it.
        const std::vector<Body*> walls = _world.Near(
            ToBullet(_feet - around + kUp * _character.stepHeight), ToBullet(_feet + around + kUp * _height),
            [this](const Body& body) { return !body.collider.isTrigger && !body.isTerrain() && Meets(body); });
        // Leaving one wall can lead into another, as in a corner, so the walls are gone over again
        // until nothing changes or the rounds run out.
        for (int round = 0; round < kPushRounds; ++round) {
            const Vec3 before = _feet;
            for (const Body* wall : walls) Leave(*wall);
            if (_feet == before) return;
            // Only a push against the heading counts as a side contact, not one from behind or
            // while standing.
            contacts.sides |= Dot(_feet - before, heading) < 0;
        }
    }

    void Leave(const Body& wall) {
        const btTransform& place = wall.object.getWorldTransform();
        if (!wall.triangles) return Leave(static_cast<const btConvexShape&>(*wall.shape), place);

        struct EachTriangle : btTriangleCallback {
            EachTriangle(Walk& owner, const btTransform& meshPlace) : walk(owner), place(meshPlace) {}
            void processTriangle(btVector3* corners, int, int) override {
                walk.Leave(btTriangleShape(corners[0], corners[1], corners[2]), place);
            }
            Walk& walk;
            const btTransform& place;
        } each(*this, place);
        const btVector3 middle = place.invXform(ToBullet(_feet + kUp * (_height / 2)));
        // A cube of this half size holds the whole character however the mesh is turned, so the
        // box can be given in the mesh's own space.
        const btVector3 around = ToBullet(Vec3(_height / 2 + _radius));
        static_cast<const btConcaveShape&>(*wall.shape).processAllTriangles(&each, middle - around, middle + around);
    }

    void Leave(const btConvexShape& wall, const btTransform& place) {
        const float bottom = _character.stepHeight + kSkin;
        // A thin capsule stands in for the axis from step height to the head; the real radius
        // enters only as a distance below. The maximum covers characters no taller than a step.
        const btCapsuleShape axis(kSkin / 2, std::max(_height - bottom, 0.f));
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btQuaternion::getIdentity(), ToBullet(_feet + kUp * ((bottom + _height) / 2)));
        input.m_transformB = place;
        btPointCollector nearest;
        btGjkPairDetector(&axis, &wall, &simplex, &penetration).getClosestPoints(input, nearest, nullptr);
        // The push restores the full radius but starts only a skin inside it, so a character
        // resting at a wall is not pushed again each time by rounding.
        if (!nearest.m_hasResult || nearest.m_distance >= _radius - kSkin) return;

        // What is nearest below step height is a step or a ramp, and what is nearest overhead is a roof.
        const Vec3 away = FromBullet(nearest.m_normalOnBInWorld);
        const float height = nearest.m_pointInWorld.y() - _feet.y;
        const bool ledge = height < bottom - kSkin / 2 || height > _height + kSkin;
        // A surface that faces up or down more than the slope limit allows is floor or ceiling: at
        // 45 degrees, an upward part beyond about 0.707. Pushing sideways from it would be wrong.
        if (ledge || std::abs(away.y) > _flattestWall) return;
        // The distance is negative inside a wall, so the push is capped at one radius.
        _feet += Normalized(Flat(away)) * std::min(_radius - nearest.m_distance, _radius);
    }

    bool Meets(const Body& body) const {
        // Colliders on the character or on objects below it in the hierarchy never block it.
        for (const Object* above = &body.collider.object(); above; above = above->parent()) {
            if (above == &_character.object()) return false;
        }
        return !_character.body().Ignores(body);
    }

    CollisionWorld::Filter fixed() const {
        return [this](const Body& body) { return !body.collider.moves && Meets(body); };
    }

    CharacterController& _character;
    CollisionWorld& _world;
    const float _radius;
    const float _height;
    const float _flattestWall;  ///< The upward part of the normal of ground at the slope limit.
    Vec3 _feet;
};

}  // namespace

Contacts CharacterController::Move(Vec3 motion) {
    // One NaN or infinite part makes the sum non-finite, so a single test covers all three.
    if (!isActiveAndEnabled() || !std::isfinite(motion.x + motion.y + motion.z)) return {};
    _velocity = {};
    // Most characters stand still for most of the time.
    if (grounded() && Flat(motion) == Vec3{} && motion.y <= 0 && object().position() == _restingAt) {
        return _contacts = {.below = true};
    }

    CollisionWorld& world = CollisionWorld::Get();
    world.Sync();
    // Something else has moved the object since the last call, so the old contacts no longer
    // describe where it stands.
    if (object().position() != _restingAt) _contacts = {};
    Walk walk(*this, world);
    const Vec3 made = walk.Run(motion);
    // The position is read back after it is set, because the resting test compares it exactly.
    _restingAt = object().SetPosition(object().position() + made).position();
    // While time stands still, the velocity stays zero instead of dividing by zero.
    if (Time::deltaTime() > 0) _velocity = made / Time::deltaTime();
    return _contacts = walk.contacts;
}

}  // namespace Kestrune
