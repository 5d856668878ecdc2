#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Kestrune {

/// The upper three rows of a matrix, as shaders take it.
using MatrixRows = glm::mat3x4;

struct Instance {
    MatrixRows matrix;
    Color color;  ///< The material's and the copy's together.
};

/// One draw call: copies of a part of a mesh. It holds all that it needs, so it can outlive its scene.
struct Draw {
    MeshPtr mesh;
    Mesh::Part part;
    Material material;
    std::vector<Instance> instances;
    std::vector<MatrixRows> joints;  ///< Of a skinned mesh, from its space to the world.
    Bounds bounds;
    float distance = kInfinity;  ///< Of the nearest copy.
};

/// Gathers meshes into as few draws as it can.
class DrawList {
public:
    struct Placement {
        Mat4 matrix{1};
        Color tint;
        Bounds bounds;
        float distance = 0;
        std::span<const MatrixRows> joints;
    };

    void Add(const MeshPtr& mesh, std::span<const Material> materials, const Placement& placement);

    /// Solid things near to far, so that hidden pixels are not shaded; then ground, sky, and what blends, far to near.
    std::vector<Draw> Finish() &&;

private:
    Draw& DrawFor(const MeshPtr& mesh, const Mesh::Part& part, const Material& material, bool shared);

    std::vector<Draw> _draws;
    std::vector<std::vector<std::pair<float, Instance>>> _copies;  ///< Of each draw, with their distances.
    std::unordered_multimap<const Mesh::Part*, std::size_t> _shared;
};

}  // namespace Kestrune
