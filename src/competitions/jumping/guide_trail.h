#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "world/routes/world_path.h"

namespace Kestrune {

/// Shows a player who steers the way to the next fence.
class GuideTrail {
public:
    WorldPath path;  ///< Draws nothing until it is given an indicator.

    void Restart();
    /// Draws the next stretch of the route whenever `fencesPassed` has risen.
    void Follow(const std::vector<Ref<Object>>& waypoints, int fencesPassed);

private:
    void MakePath(const std::vector<Ref<Object>>& waypoints);

    std::size_t _idxStart = 0, _idxEnd = 0;
    int _numObstacle = -1;
};

}  // namespace Kestrune
