#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/math/math.h"

namespace Kestrune {

class Texture;

/// The flat triangles that the widgets draw over the scene, back to front, blended by straight alpha.
struct Overlay {
    struct Vertex {
        Vec2 position;  ///< Pixels from the lower left corner.
        Vec2 uv;        ///< From the texture's upper left corner.
        glm::u8vec4 color;
    };

    /// A run of `indices` that shares a texture and a clipping rectangle.
    struct Batch {
        std::shared_ptr<const Texture> texture;  ///< None draws plain colour.
        Rect clip;                               ///< In pixels.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Kestrune
