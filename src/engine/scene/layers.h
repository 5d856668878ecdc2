#pragma once

#include <cstdint>

namespace Kestrune {

/// Every object is on one layer; rays and cameras choose what they see by a mask of layers.
namespace Layer {

inline constexpr int standard = 0;
inline constexpr int ignoreRaycast = 2;  ///< Solid, but passed over by rays with the default mask.
inline constexpr int ground = 8;
inline constexpr int walls = 9;    ///< Buildings and the like, which a following camera keeps out of.
inline constexpr int photo = 10;   ///< Seen only by portrait cameras.
inline constexpr int hidden = 11;  ///< Seen by no camera.

}  // namespace Layer

using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(Layer::ignoreRaycast);

}  // namespace Kestrune
