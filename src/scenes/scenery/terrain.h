#pragma once

#include <functional>
#include <vector>

#include "scenes/scenery/path.h"

namespace Kestrune {

/// The shape of the ground: a height function sampled on a grid. It answers with the heights of the very triangles
/// that are drawn and walked on.
class Terrain {
public:
    using HeightFunction = std::function<float(Vec2)>;

    /// Without a function the ground is level at 0. Cells are about `cellSize` wide, and each costs two triangles.
    explicit Terrain(Rect area, const HeightFunction& height = {}, float cellSize = 20);

    const Rect& area() const { return _area; }
    /// Outside the area, the height of the nearest edge.
    float HeightAt(Vec2 point) const;
    Vec3 At(Vec2 point) const { return {point.x, HeightAt(point), point.y}; }
    /// Smoothed over a cell.
    Vec3 NormalAt(Vec2 point) const;

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    /// A corner of the grid, from (0, 0) to (columns, rows). Cells are split from their lowest corner to their highest.
    Vec3 Corner(int column, int row) const;

private:
    Rect _area;
    int _columns;
    int _rows;
    Vec2 _cell;
    std::vector<float> _heights;
};

}  // namespace Kestrune
