/*
 * Samples the height function once at every grid corner, then answers from the stored heights
 * alone. HeightAt blends them, and NormalAt is built on HeightAt.
 */
#include "scenes/scenery/terrain.h"

namespace Kestrune {

Terrain::Terrain(Rect area, const HeightFunction& height, float cellSize)
    : _area(area),
      _columns(std::max(1, int(std::round(area.size.x / cellSize)))),
      _rows(std::max(1, int(std::round(area.size.y / cellSize)))),
      _cell(area.size / Vec2(_columns, _rows)) {
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            _heights.push_back(height ? height(_area.min + Vec2(column, row) * _cell) : 0);
        }
    }
}

Vec3 Terrain::Corner(int column, int row) const {
    const Vec2 at = _area.min + Vec2(column, row) * _cell;
    return {at.x, _heights[row * (_columns + 1) + column], at.y};
}

float Terrain::HeightAt(Vec2 point) const {
    const Vec2 grid = glm::clamp((point - _area.min) / _cell, Vec2(0), Vec2(_columns, _rows));
    // A point on the far edge belongs to the last cell, not to one beyond it.
    const int column = std::min(int(grid.x), _columns - 1), row = std::min(int(grid.y), _rows - 1);
    const Vec2 within = grid - Vec2(column, row);
    const float first = Corner(column, row).y, last = Corner(column + 1, row + 1).y;
    // Picks the triangle's third corner. With corners 0, 4 and 8, a point at (0.75, 0.25) gets 0 +
    // 3 + 1 = 4.
    const float side = (within.x > within.y ? Corner(column + 1, row) : Corner(column, row + 1)).y;
    return first + (side - first) * std::max(within.x, within.y) + (last - side) * std::min(within.x, within.y);
}

Vec3 Terrain::NormalAt(Vec2 point) const {
    const Vec2 east(_cell.x / 2, 0), north(0, _cell.y / 2);
    // North crossed with east points up; the other order would point down.
    return Normalized(Cross(At(point + north) - At(point - north), At(point + east) - At(point - east)));
}

}  // namespace Kestrune
