/*
 * Splits the route into stretches that end at a waypoint with a WayPointSetup, or at the last one,
 * and shows the next stretch when a fence is passed.
 */
#include "competitions/jumping/guide_trail.h"

#include "competitions/jumping/way_point_setup.h"

namespace Kestrune {

void GuideTrail::Restart() {
    _idxStart = _idxEnd = 0;
    // Below zero, so that a count of 0 fences already draws the first stretch.
    _numObstacle = -1;
}

void GuideTrail::Follow(const std::vector<Ref<Object>>& waypoints, int fencesPassed) {
    if (fencesPassed <= _numObstacle) return;
    // The new stretch begins where the last one ended.
    _idxStart = _idxEnd;
    _numObstacle = fencesPassed;
    MakePath(waypoints);
}

void GuideTrail::MakePath(const std::vector<Ref<Object>>& waypoints) {
    if (_idxStart >= waypoints.size()) return;
    path.SetPlayerPos(waypoints[_idxStart]->position());
    std::vector<Vec3> corners;
    for (_idxEnd = _idxStart; _idxEnd + 1 < waypoints.size();) {
        const Object& waypoint = *waypoints[++_idxEnd];
        corners.push_back(waypoint.position());
        if (waypoint.Get<WayPointSetup>()) break;
    }

    if (_idxStart == 0) path.Start();
    path.SetNoDestin();
    // The old path is already gone here, so a stretch of one or two corners shows none.
    if (corners.size() <= 2) return;
    path.CreatePath(corners, true);
    path.SetYForPath(waypoints.front()->position().y);
}

}  // namespace Kestrune
