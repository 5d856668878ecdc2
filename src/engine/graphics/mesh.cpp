/*
 * Builds meshes from single vertices, triangles and simple shapes, and puts them in an order that
 * suits the graphics card. Callers add vertices, join them by the indices they get back, and end
 * with Finish. Finish drops empty parts, regroups the triangles within each part, renumbers the
 * vertices to match and measures the bounds, in that order, since each step builds on the one
 * before.
 */
#include "engine/graphics/mesh.h"

#include <numeric>
#include <span>
#include <utility>

namespace Kestrune {
namespace {

/// Puts neighbouring triangles next to each other, so that a vertex is shaded once and not once for each triangle:
/// it grows one small patch after another, breadth first.
void GatherNeighbours(std::span<std::uint32_t> indices, std::size_t vertexCount) {
    // A patch stops growing at 340 triangles, though the neighbours of the last vertex may carry
    // it a little over.
    constexpr std::size_t kPatchIndices = 3 * 340;

    // Lists the triangles around each vertex in one flat array. The sums first give where each
    // vertex's run ends, and filling from the back moves that to where it starts. Triangles 0 1 2
    // and 2 1 3 give starts 0, 1, 3, 5 and users 0, 0 1, 0 1, 1. The extra entry closes the last
    // run.
    std::vector<std::uint32_t> firstUse(vertexCount + 1);
    for (std::uint32_t vertex : indices) ++firstUse[vertex];
    std::partial_sum(firstUse.begin(), firstUse.end(), firstUse.begin());
    std::vector<std::uint32_t> users(indices.size());
    for (std::size_t at = indices.size(); at-- > 0;) users[--firstUse[indices[at]]] = std::uint32_t(at / 3);

    std::vector<std::uint32_t> ordered;
    std::vector<bool> taken(indices.size() / 3);
    const auto take = [&](std::size_t triangle) {
        if (taken[triangle]) return;
        taken[triangle] = true;
        ordered.insert(ordered.end(), indices.begin() + 3 * triangle, indices.begin() + 3 * triangle + 3);
    };
    for (std::size_t seed = 0; seed < taken.size(); ++seed) {
        const std::size_t start = ordered.size();
        take(seed);
        // `ordered` is also the queue: the corners of triangles just taken are visited in turn and
        // bring in their neighbours. A seed that was taken earlier adds nothing, so the loop ends
        // at once.
        for (std::size_t at = start; at < ordered.size() && ordered.size() - start < kPatchIndices; ++at) {
            const std::uint32_t vertex = ordered[at];
            for (std::uint32_t use = firstUse[vertex]; use < firstUse[vertex + 1]; ++use) take(users[use]);
        }
    }
    std::ranges::copy(ordered, indices.begin());
}

/// Renumbers the vertices in the order of their first use, dropping those that have none.
void OrderVertices(Mesh& mesh) {
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
    const std::vector<Vertex> vertices = std::exchange(mesh.vertices, {});
    const std::vector<Influence> influences = std::exchange(mesh.influences, {});
    mesh.vertices.reserve(vertices.size());
    for (std::uint32_t& index : mesh.indices) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = std::uint32_t(mesh.vertices.size());
            mesh.vertices.push_back(vertices[index]);
            // Influences are matched to vertices by index, so both must move together.
            if (!influences.empty()) mesh.influences.push_back(influences[index]);
        }
        index = renumbered[index];
    }
}

void Measure(Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    for (std::size_t index = 0; index < mesh.influences.size(); ++index) {
        const auto& [joints, weights] = mesh.influences[index];
        int strongest = 0;
        for (int slot = 1; slot < 4; ++slot) {
            if (weights[slot] > weights[strongest]) strongest = slot;
        }
        // Sized by the highest joint named, even one of no weight, so that a skin can be checked
        // against it. On equal weights the earlier slot counts as strongest.
        mesh.jointBounds.resize(std::max<std::size_t>(mesh.jointBounds.size(), std::ranges::max(joints) + 1));
        mesh.jointBounds[joints[strongest]].Include(mesh.vertices[index].position);
    }
}

}  // namespace

int MeshBuilder::Add(const Vertex& vertex) {
    _mesh.vertices.push_back(vertex);
    return int(_mesh.vertices.size()) - 1;
}

int MeshBuilder::Add(const Vertex& vertex, const Influence& influence) {
    // A builder should get all its vertices with influences or all without, or the two lists no
    // longer match.
    _mesh.influences.push_back(influence);
    return Add(vertex);
}

void MeshBuilder::Triangle(int a, int b, int c) {
    for (int corner : {a, b, c}) _mesh.indices.push_back(std::uint32_t(corner));
    _mesh.parts.back().indexCount += 3;
}

void MeshBuilder::Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::UseMaterial(int material) {
    // Opens a new run at the present end of the indices. If no triangle follows, Finish removes
    // it.
    _mesh.parts.push_back({material, std::uint32_t(_mesh.indices.size())});
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Color color) {
    for (Vec3 normal : {kRight, -kRight, kUp, kDown, kForward, -kForward}) {
        // The upper and lower faces need another `up`, as the cross product with a parallel one
        // would be zero. Faces share no corners, which keeps the edges sharp.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = Cross(normal, up);
        const auto corner = [&](Vec2 uv) {
            return Add(
                {centre + (normal / 2.f + right * (uv.x - 0.5f) + up * (0.5f - uv.y)) * size, normal, uv, color});
        };
        const int corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        Quad(corners[0], corners[1], corners[2], corners[3]);
    }
}

void MeshBuilder::Sphere(Vec3 centre, float radius, Color color) {
    constexpr int kRings = 8;
    constexpr int kSegments = 14;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int segment = 0; segment <= kSegments; ++segment) {
            const Vec2 uv(float(segment) / kSegments, float(ring) / kRings);
            const Vec3 normal = Euler(180 * uv.y - 90, -360 * uv.x, 0) * kForward;
            const int last = Add({centre + normal * radius, normal, uv, color});
            // A row has 15 vertices, the last repeating the first so that the texture closes at u
            // = 1. Vertex 16 thus joins 0, 1, 16 and 15.
            if (ring > 0 && segment > 0) Quad(last - kSegments - 2, last - kSegments - 1, last, last - 1);
        }
    }
}

void MeshBuilder::SmoothNormals() {
    for (Vertex& vertex : _mesh.vertices) vertex.normal = {};
    for (std::size_t first = 0; first < _mesh.indices.size(); first += 3) {
        Vertex& a = _mesh.vertices[_mesh.indices[first]];
        Vertex& b = _mesh.vertices[_mesh.indices[first + 1]];
        Vertex& c = _mesh.vertices[_mesh.indices[first + 2]];
        // Its length is twice the triangle's area, so larger triangles weigh more in the sum.
        // Vertices that merely share a position stay apart.
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : _mesh.vertices) vertex.normal = Normalized(vertex.normal);
}

MeshPtr MeshBuilder::Finish() {
    Mesh mesh = std::exchange(*this, {})._mesh;
    std::erase_if(mesh.parts, [](const Mesh::Part& part) { return part.indexCount == 0; });
    for (const Mesh::Part& part : mesh.parts) {
        GatherNeighbours(std::span(mesh.indices).subspan(part.firstIndex, part.indexCount), mesh.vertices.size());
    }
    OrderVertices(mesh);
    Measure(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace Kestrune
