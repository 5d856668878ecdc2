#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

class Waypoint;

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
