/*
 * Decides which renderers of a group are drawn, by comparing the height of the group's measured
 * bounds on the screen with each level's threshold.
 */
#include "engine/graphics/lod_group.h"

#include "engine/graphics/quality.h"
#include "engine/scene/object.h"

namespace Kestrune {

void LodGroup::SetLevels(std::vector<Level> levels) {
    // The old renderers are let go before the new ones are tied, so one that is in both lists
    // keeps its group.
    for (const Level& level : _levels) {
        for (Renderer* renderer : level.renderers) {
            if (renderer) renderer->lodGroup = nullptr;
        }
    }
    _levels = std::move(levels);
    for (const Level& level : _levels) {
        for (Renderer* renderer : level.renderers) {
            if (renderer) renderer->lodGroup = this;
        }
    }
    RecalculateBounds();
}

void LodGroup::RecalculateBounds() {
    const Mat4 toGroup = glm::inverse(object().matrix());
    _bounds = {};
    for (const Level& level : _levels) {
        for (const Renderer* renderer : level.renderers) {
            if (!renderer || renderer->meshes.empty()) continue;
            // The first mesh, the finest, stands for its renderer.
            _bounds.Include(renderer->meshes.front()->bounds.Transformed(toGroup * renderer->object().matrix()));
        }
    }
}

bool LodGroup::Shows(const Renderer& renderer, Vec3 eye, float viewHeight) const {
    const Vec3 size = _bounds.size() * object().worldScale();
    const float distance = Distance(eye, object().TransformPoint(_bounds.centre()));
    // At a bias of 1, a group 2 units in size, 10 away, with a viewHeight of 1, fills 0.2. With
    // thresholds 0.5 and 0.1, the second level is drawn.
    const float screenHeight = std::max({size.x, size.y, size.z}) * Quality::lodBias / (distance * viewHeight);
    for (const Level& level : _levels) {
        if (screenHeight < level.screenHeight) continue;
        return std::ranges::any_of(level.renderers, [&](const Renderer* member) { return member == &renderer; });
    }
    return false;
}

}  // namespace Kestrune
