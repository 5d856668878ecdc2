#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/math/color.h"

namespace Kestrune {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;      ///< From the texture's upper left corner.
    Color color;  ///< Multiplies the material's.
};

/// The joints that move one vertex.
struct Influence {
    std::array<std::uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles, shared and never changed once made by a `MeshBuilder`. Their corners run clockwise seen from the
/// front, so that `Cross(b - a, c - a)` points outward.
struct Mesh {
    /// A run of `indices` drawn with one of its renderer's materials.
    struct Part {
        int material = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Influence> influences;  ///< One for each vertex of a skinned mesh.
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    std::vector<Bounds> jointBounds;  ///< Around the vertices that each joint moves most.
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Collects vertices and triangles into a mesh.
class MeshBuilder {
public:
    /// Gives the vertex's index.
    int Add(const Vertex& vertex);
    int Add(const Vertex& vertex, const Influence& influence);
    void Triangle(int a, int b, int c);
    void Quad(int a, int b, int c, int d);
    /// The triangles that follow use this material of the renderer; it is 0 at first.
    void UseMaterial(int material);

    void Box(Vec3 centre, Vec3 size, Color color = kWhite);
    void Sphere(Vec3 centre, float radius, Color color = kWhite);

    /// Gives each vertex the mean direction of the triangles around it.
    void SmoothNormals();
    /// Leaves the builder empty. Triangles and vertices are put in the order that draws fastest.
    MeshPtr Finish();

private:
    Mesh _mesh{.parts = {{}}};
};

}  // namespace Kestrune
