#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

/// The grounds of one jump scene. Every ring is level at 0, and `kRingSize` about the origin.
struct Venue {
    static inline const Vec2 kRingSize{520, 340};

    std::string sceneName;
    std::string courses;  ///< The name of its file in `assets/data/courses`.
    void (*build)();      ///< Makes all that stands round the ring.

    // Props and their variants, each taken in turn.
    std::vector<std::string> fenceColours;
    std::vector<std::string> wingStyles;
    std::vector<std::string> ornaments;  ///< For a course's beds.
    std::string cornerTree;              ///< For those in the corners, where it hides nothing from a camera.
    std::string takeOffMarker;           ///< Stands at both ends of the chalk before a fence.
};

/// The three show grounds and the training ring.
const std::vector<Venue>& Venues();

}  // namespace Kestrune
