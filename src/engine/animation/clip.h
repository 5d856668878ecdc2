#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

/// Keys of one property, joined by straight lines. Without keys it leaves the property alone.
template <class Value>
struct Keys {
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<Value> values;
};

/// A recorded motion of named nodes, in the engine's space and units. It drives any tree with those names.
struct Clip {
    struct Track {
        std::string node;
        Keys<Vec3> position;
        Keys<Quat> rotation;
        Keys<Vec3> scale;
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace Kestrune
