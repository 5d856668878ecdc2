#pragma once

#include <vector>

#include "engine/graphics/markers.h"

namespace Kestrune {

/// A node of the farm's lanes, on an object tagged "Waypoint".
class Waypoint : public MarkerSource {
public:
    static constexpr const char* kTag = "Waypoint";

    std::vector<Ref<Waypoint>> neighbors;  ///< Links are one-way.
    bool keptClear = false;                ///< Wandering horses neither start nor stop here.

    // Left by the last route search that came by.
    Ref<Waypoint> previous;
    float distance = 0;

    void AddNeighbor(Waypoint& aWP);
    void ClearNeighbor() { neighbors.clear(); }

    void DrawMarkers(Markers& markers) const override;
};

}  // namespace Kestrune
