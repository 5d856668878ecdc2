/*
 * Links waypoints to their neighbours and draws both as markers.
 */
#include "world/routes/waypoint.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Kestrune {

void Waypoint::AddNeighbor(Waypoint& aWP) {
    // Compares by object, so adding a neighbour twice leaves one link. A way back needs a call on
    // the other waypoint.
    if (std::ranges::find(neighbors, &aWP, &Ref<Waypoint>::get) == neighbors.end()) neighbors.push_back(aWP);
}

void Waypoint::DrawMarkers(Markers& markers) const {
    constexpr float kRadius = 2;
    markers.spheres.push_back({object().position(), kRadius, kBlack});
    for (const Waypoint* neighbor : neighbors) {
        if (neighbor) markers.lines.push_back({object().position(), neighbor->object().position(), kBlack});
    }
}

}  // namespace Kestrune
