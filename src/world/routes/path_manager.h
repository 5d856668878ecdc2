#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

class Waypoint;

/// Orders positions by how near they lie to a target.
struct DistanceComparer {
    /// Negative when `a` is the nearer, 0 when they are equally near.
    int Compare(Vec3 a, Vec3 b) const;
    bool operator()(Vec3 a, Vec3 b) const { return Compare(a, b) < 0; }

    Vec3 target;
};

/// Finds the shortest way along the waypoints.
class PathManager {
public:
    /// In walking order: `orig`, then the waypoints after the one nearest to it, up to the one nearest `destination`.
    /// Empty when those two are the same or not connected.
    const std::vector<Vec3>& NavigateTo(Vec3 orig, Vec3 destination);
    static Waypoint* FindClosestWaypoint(Vec3 target);
    void Stop() { currentPath.clear(); }

    std::vector<Vec3> currentPath;
};

}  // namespace Kestrune
