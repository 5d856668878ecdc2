#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/daylight.h"
#include "engine/graphics/draw_list.h"

namespace Kestrune {

class Camera;

/// What a camera sees at one moment, culled and in order, ready for a render device.
struct View {
    static View Of(const Camera& camera);

    Mat4 worldToClip;
    Vec3 eye;
    Vec3 forward;
    Daylight daylight;
    std::optional<Color> background;
    float time = 0;  ///< Moves water and clouds.
    std::vector<Draw> draws;
};

/// A draw that shows nothing for every mesh and material now in the scene, seen or not.
std::vector<Draw> SamplesOfScene();
/// The renderers that cast a shadow inside `volume`, at the detail at which `camera` sees them.
std::vector<Draw> MovingShadowCasters(const Camera& camera, const Frustum& volume);
/// The scenery that casts a shadow inside `volume`, at its finest.
std::vector<Draw> StillShadowCasters(const Camera& camera, const Frustum& volume);

}  // namespace Kestrune
