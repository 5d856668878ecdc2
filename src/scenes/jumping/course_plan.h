#pragma once

#include <vector>

#include "scenes/scenery/path.h"

namespace Kestrune {

class Json;

/// One course, as `assets/data/courses` gives it:
///
///     "corners": [[x, z], ...]               the line from the start; the horse rounds the corners by itself
///     "fences": [[leg, distance, kind], ...]  on that leg of the line, so far from its first corner
///     "beds": [[x, z], ...]                  places off the horse's way, for flowers and ornaments
///
/// The kinds are "upright", "spread" and "double". A horse at any pace meets a fence squarely when it stands 120 or
/// more after a corner and 75 or more before the next.
struct CoursePlan {
    struct Fence {
        Vec2 at;
        float yaw = 0;
        bool spread = false;
        bool inDouble = false;
    };
    struct Waypoint {
        Vec2 at;
        int timesFence = -1;  ///< The fence whose jump rivals time by it, if any.
    };

    explicit CoursePlan(const Json& json);

    std::vector<Fence> fences;  ///< A double is two.
    /// After the last corner it circles, for as long as a horse takes to come to a halt.
    std::vector<Waypoint> route;
    std::vector<Vec2> beds;
};

}  // namespace Kestrune
