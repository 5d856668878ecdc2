/*
 * Answers rays and ball sweeps, and turns overlaps into callbacks once a step. Step first gathers
 * the touching pairs along each mover's way, then swaps them into `touching` and compares them
 * with those of the step before. Pairs that are gone bring trigger exits, new ones bring enters.
 * The callbacks wait until the search is over, so they cannot disturb it.
 */
#include "engine/physics/physics.h"

#include <map>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/stage.h"

namespace Kestrune::Physics {
namespace {

/// Nothing travels this far in the slowest frame, so it was put there.
constexpr float kTeleportDistance = 20;
constexpr float kShortestStride = 0.1f;

struct Pair {
    Ref<Collider> a, b;
};
/// By the ids of the two bodies, the lower first.
using Pairs = std::map<std::pair<int, int>, Pair>;

Pairs touching;

/// Tries `mover` at places along its way, close enough together that no collider fits between two of them.
void FindContacts(CollisionWorld& world, Body& mover, Pairs& found) {
    const btTransform now = mover.object.getWorldTransform();
    // Points backwards, from the present place to the last one; zero on the first step and after
    // Teleported.
    btVector3 back = mover.lastStep.value_or(now).getOrigin() - now.getOrigin();
    if (back.length() > kTeleportDistance) back.setZero();
    mover.lastStep = now;

    btVector3 min, max;
    mover.shape->getAabb(now, min, max);
    min.setMin(min + back);
    max.setMax(max + back);
    // A character learns of solid things from its own moves.
    const bool triggersOnly = dynamic_cast<CharacterController*>(&mover.collider);
    const auto matters = [&](const Body& other) {
        return (other.collider.isTrigger || !triggersOnly) && !mover.Ignores(other);
    };

    // A way of 3 with a thickness of 0.5 gives 1 + 6 = 7 places, 3/7 or about 0.43 apart. They
    // start at the present one and stop short of the old one, which the last step tried.
    const int strides = 1 + int(back.length() / std::max(mover.thickness, kShortestStride));
    for (Body* other : world.Near(min, max, matters)) {
        for (int i = 0; i < strides; ++i) {
            mover.object.getWorldTransform().setOrigin(now.getOrigin() + back * (float(i) / float(strides)));
            if (!world.Touch(mover, *other)) continue;
            // Two movers find each other twice; the ordered ids make that one entry.
            found.try_emplace(std::minmax(mover.id, other->id), Pair{mover.collider, other->collider});
            break;
        }
    }
    mover.object.setWorldTransform(now);
}

void Tell(Collider& listener, Collider& other, void (Component::*callback)(Collider&)) {
    const auto& components = listener.object().components();
    // By index and with the size read anew, because a callback may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->isActiveAndEnabled()) continue;
        Stage::Call(*components[i], [&](Component& component) { (component.*callback)(other); });
    }
}

void TellBoth(const Pair& pair, void (Component::*callback)(Collider&)) {
    Tell(*pair.a, *pair.b, callback);
    Tell(*pair.b, *pair.a, callback);
}

bool HasTrigger(const Pair& pair) {
    return pair.a->isTrigger || pair.b->isTrigger;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    return SphereCast(origin, 0, direction, length, layers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    CollisionWorld& world = CollisionWorld::Get();
    world.Sync();
    return world.Cast(origin, radius, direction, length,
                      [layers](const Body& body) { return (layers & MaskOf(body.collider.object().layer)) != 0; });
}

// Noted on both sides, so Ignores answers alike from either. A trigger pair that overlaps at this
// moment gets its exit in the next step.
void IgnoreCollision(Collider& a, Collider& b) {
    if (a.body().Ignores(b.body())) return;
    a.body().ignored.push_back(b.body().id);
    b.body().ignored.push_back(a.body().id);
}

void Step() {
    CollisionWorld& world = CollisionWorld::Get();
    world.Sync();
    Pairs found;
    for (Body* mover : world.movers()) FindContacts(world, *mover, found);

    const Pairs before = std::exchange(touching, std::move(found));
    // Solid pairs end without a report, and a pair that has lost a collider is dropped.
    for (const auto& [ids, pair] : before) {
        if (!touching.contains(ids) && pair.a && pair.b && HasTrigger(pair)) TellBoth(pair, &Component::OnTriggerExit);
    }
    for (const auto& [ids, pair] : touching) {
        if (before.contains(ids)) continue;
        TellBoth(pair, HasTrigger(pair) ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
    }
}

}  // namespace Kestrune::Physics
