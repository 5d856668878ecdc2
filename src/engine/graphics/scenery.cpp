/*
 * Sorts copies of props into square cells by the middle of their bounds, so that a whole cell can
 * be passed over at once, and raises the shared revision with each change.
 */
#include "engine/graphics/scenery.h"

#include "engine/scene/active_list.h"

namespace Kestrune {
namespace {

constexpr float kCellSize = 96;

}  // namespace

void Scenery::Place(const PropPtr& prop, const Mat4& matrix, Color tint) {
    if (prop->meshes.empty() || prop->meshes.front()->bounds.empty()) return;
    if (std::ranges::find(_props, prop) == _props.end()) _props.push_back(prop);

    const Bounds bounds = prop->meshes.front()->bounds.Transformed(matrix);
    // Rounded down before the cast, so that -10 falls in cell -1 and does not share cell 0 with
    // 10.
    const Vec3 place = glm::floor(bounds.centre() / kCellSize);
    Cell& cell = _cells[{int(place.x), int(place.z)}];
    cell.bounds.Include(bounds);
    cell.cullDistance = std::max(cell.cullDistance, prop->cullDistance);
    // The copy holds a bare pointer; `_props` keeps the prop alive for it.
    cell.copies.push_back({prop.get(), matrix, tint, bounds});
    ++_revision;
}

void Scenery::OnEnable() {
    ActiveList<Scenery>::Add(this);
    ++_revision;
}

void Scenery::OnDisable() {
    ActiveList<Scenery>::Remove(this);
    ++_revision;
}

}  // namespace Kestrune
