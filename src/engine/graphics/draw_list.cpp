/*
 * Gathers placed meshes into draws, so that copies with the same part and material share one.
 * `_copies` runs parallel to `_draws`, index by index, and holds each copy with its sort key until
 * `Finish` puts them in order.
 */
#include "engine/graphics/draw_list.h"

namespace Kestrune {
namespace {

// The order here is the drawing order, since `Finish` sorts by it.
enum class Turn { solid, ground, sky, water, blended };

Turn TurnOf(const Material& material) {
    if (material.alpha == Alpha::blend) return material.shading == Shading::water ? Turn::water : Turn::blended;
    if (material.shading == Shading::sky) return Turn::sky;
    return material.shading == Shading::ground ? Turn::ground : Turn::solid;
}

float Order(const Material& material, float distance) {
    // Solid things go near to far, so that near ones hide what is behind; blended ones go far to
    // near. Distances 5 and 20 become -20, then -5.
    return material.alpha == Alpha::blend ? -distance : distance;
}

}  // namespace

void DrawList::Add(const MeshPtr& mesh, std::span<const Material> materials, const Placement& placement) {
    for (const Mesh::Part& part : mesh->parts) {
        // A part whose material is not in the list is not drawn.
        if (part.material >= std::ssize(materials)) continue;
        const Material& material = materials[part.material];
        // Joints belong to the whole draw, so a placement with joints gets one of its own.
        Draw& draw = DrawFor(mesh, part, material, placement.joints.empty());
        draw.joints.assign(placement.joints.begin(), placement.joints.end());
        draw.bounds.Include(placement.bounds);
        draw.distance = std::min(draw.distance, placement.distance);
        // The place of `draw` in `_draws` is also its index in `_copies`.
        _copies[&draw - _draws.data()].emplace_back(
            Order(material, placement.distance),
            Instance{MatrixRows(glm::transpose(placement.matrix)), material.color * placement.tint});
    }
}

Draw& DrawList::DrawFor(const MeshPtr& mesh, const Mesh::Part& part, const Material& material, bool shared) {
    if (shared) {
        // One part can have several draws, one for each material it was placed with.
        for (auto [found, end] = _shared.equal_range(&part); found != end; ++found) {
            if (_draws[found->second].material == material) return _draws[found->second];
        }
        // The size is the index of the draw about to be added, so this must come before the
        // `emplace_back` below.
        _shared.emplace(&part, _draws.size());
    }
    _copies.emplace_back();
    return _draws.emplace_back(Draw{mesh, part, material});
}

std::vector<Draw> DrawList::Finish() && {
    for (std::size_t index = 0; index < _draws.size(); ++index) {
        // Must come before the draws are sorted, after which the indexes no longer match.
        std::ranges::sort(_copies[index], {}, &std::pair<float, Instance>::first);
        _draws[index].instances.reserve(_copies[index].size());
        for (const auto& [order, instance] : _copies[index]) _draws[index].instances.push_back(instance);
    }
    // Draws with equal keys stay in the order they were added. A draw of many copies is placed by
    // its nearest one.
    std::ranges::stable_sort(_draws, {}, [](const Draw& draw) {
        return std::pair(TurnOf(draw.material), Order(draw.material, draw.distance));
    });
    return std::move(_draws);
}

}  // namespace Kestrune
