/*
 * Finds a route by an A* search between the waypoints nearest to the two ends. The search leaves
 * its links and distances in the waypoints themselves, so searches share that state and must not
 * overlap. `NavigateTo` follows those links back and returns a reference to `currentPath`, which
 * the next call overwrites.
 */
#include "world/routes/path_manager.h"

#include "engine/scene/scene.h"
#include "world/routes/waypoint.h"

namespace Kestrune {
namespace {

float Between(const Waypoint& a, const Waypoint& b) {
    return Distance(a.object().position(), b.object().position());
}

/// A* search. On success the way leads back from `goal` along `previous`.
bool Search(Waypoint& start, Waypoint& goal) {
    // A link left by an earlier search would lead `NavigateTo` past the start, as it stops at the
    // first null.
    start.previous = nullptr;
    start.distance = 0;
    std::vector<Waypoint*> open{&start}, closed;
    // The straight line is never longer than the way along the links, so the goal is at its
    // shortest when it comes up as the minimum.
    const auto estimate = [&](const Waypoint* waypoint) { return waypoint->distance + Between(*waypoint, goal); };

    while (!open.empty()) {
        Waypoint* current = *std::ranges::min_element(open, {}, estimate);
        if (current == &goal) return true;
        std::erase(open, current);
        closed.push_back(current);

        for (Waypoint* next : current->neighbors) {
            if (!next || std::ranges::count(closed, next)) continue;
            const float distance = current->distance + Between(*current, *next);
            const bool isOpen = std::ranges::count(open, next);
            // The stored distance counts only for an open waypoint; otherwise it may stem from an
            // earlier search.
            if (isOpen && distance >= next->distance) continue;
            next->previous = current;
            next->distance = distance;
            if (!isOpen) open.push_back(next);
        }
    }
    return false;
}

}  // namespace

int DistanceComparer::Compare(Vec3 a, Vec3 b) const {
    // The sign is taken before the cast, which would turn a difference of 0.4 into 0.
    return int(glm::sign(Distance(a, target) - Distance(b, target)));
}

const std::vector<Vec3>& PathManager::NavigateTo(Vec3 orig, Vec3 destination) {
    currentPath.clear();
    Waypoint* start = FindClosestWaypoint(orig);
    Waypoint* goal = FindClosestWaypoint(destination);
    if (!start || !goal || start == goal || !Search(*start, *goal)) return currentPath;

    // The start has no `previous` and is left out; `orig` takes its place. From S over A to G this
    // collects G, A, `orig`, and is then reversed.
    for (Waypoint* step = goal; step->previous; step = step->previous) currentPath.push_back(step->object().position());
    currentPath.push_back(orig);
    std::ranges::reverse(currentPath);
    return currentPath;
}

Waypoint* PathManager::FindClosestWaypoint(Vec3 target) {
    const std::vector<Object*> all = Scene::FindAllWithTag(Waypoint::kTag);
    const auto closest = std::ranges::min_element(all, DistanceComparer{target}, &Object::position);
    return closest == all.end() ? nullptr : (*closest)->Get<Waypoint>();
}

}  // namespace Kestrune
