#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace Kestrune {

/// Draws one set of renderers or another by how tall they stand on the screen, times `Quality::lodBias`.
class LodGroup : public Component {
public:
    struct Level {
        float screenHeight = 0;  ///< The share of the screen's height down to which this level is drawn.
        std::vector<Ref<Renderer>> renderers;
    };

    /// Finest first; below the last level nothing is drawn. Also measures the group.
    void SetLevels(std::vector<Level> levels);
    const std::vector<Level>& levels() const { return _levels; }
    /// Measures the group anew from its renderers.
    void RecalculateBounds();

    /// Whether `renderer` is drawn for an eye whose view is `viewHeight` units tall at a distance of one unit.
    bool Shows(const Renderer& renderer, Vec3 eye, float viewHeight) const;

private:
    std::vector<Level> _levels;
    Bounds _bounds;  ///< In the object's space.
};

}  // namespace Kestrune
