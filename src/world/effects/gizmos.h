#pragma once

#include "engine/graphics/markers.h"

namespace Kestrune {

/// Marks a point of a path for developers. The first point is solid, and has a line to the second.
class PIGizmo : public MarkerSource {
public:
    bool lookat = false;  ///< Red instead of green.

    void DrawMarkers(Markers& markers) const override;
};

/// Shows developers the course that its object's children make, with the jumps in red.
class WayPointGizmo : public MarkerSource {
public:
    void DrawMarkers(Markers& markers) const override;
};

}  // namespace Kestrune
