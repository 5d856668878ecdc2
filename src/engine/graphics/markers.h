#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// Spheres and lines that show developers what is otherwise invisible.
struct Markers {
    /// Set by the developers' option; without it no marker is asked for or drawn.
    static inline bool shown = false;

    struct Sphere {
        Vec3 centre;
        float radius;
        Color color;
    };
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    std::vector<Sphere> spheres;
    std::vector<Line> lines;
};

/// A component that has markers to show.
class MarkerSource : public Component {
public:
    virtual void DrawMarkers(Markers& markers) const = 0;

    void OnEnable() override { ActiveList<MarkerSource>::Add(this); }
    void OnDisable() override { ActiveList<MarkerSource>::Remove(this); }
};

}  // namespace Kestrune
