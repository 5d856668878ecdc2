#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"
#include "scenes/scenery/path.h"

namespace Kestrune {

enum class Surface { grass, earth, sand, cobbles };

/// The map of what covers the ground, painted in order, and of where scattered plants may still grow.
class GroundPaint {
public:
    explicit GroundPaint(Rect area);

    /// A band along `path`. Nothing is scattered on it, even when it is of grass.
    void Lane(const Path& path, float width, Surface surface = Surface::earth);
    /// Fills an outline. Nothing is scattered on it, even when it is of grass.
    void Fill(const Path& outline, Surface surface);
    /// Lightens (up to 1) or darkens (down to -1) a band, as a mower or a wheel does, fading over `blur`.
    void Shade(const Path& path, float width, float amount, float blur = 3);
    /// Mown or raked stripes inside an outline.
    void Stripes(const Path& outline, float yaw, float width, float amount = 0.08f);

    /// Keeps everything scattered away from a band.
    void Reserve(const Path& path, float width);
    /// Keeps everything scattered out of an outline.
    void Reserve(const Path& outline);
    /// Nothing is painted or reserved within `radius`.
    bool IsFree(Vec2 point, float radius) const;

    /// Red is how bare the ground is, green how sandy, blue how paved, and alpha its shade about a neutral half.
    /// The first row is the area's lowest z.
    const Pixels& pixels() const { return _pixels; }

private:
    /// Calls `visit(index, distance)` once for each texel within `reach` of `path`.
    template <class Visit>
    void Along(const Path& path, float reach, Visit visit);
    /// Calls `visit(index, point)` for each texel inside `outline`.
    template <class Visit>
    void Within(const Path& outline, Visit visit);
    void Cover(int index, float share, Surface surface);
    void Lighten(int index, float amount);
    Vec2 CentreOf(int column, int row) const { return _area.min + (Vec2(column, row) + 0.5f) * _texel; }

    Rect _area;
    Pixels _pixels;
    Vec2 _texel;
    std::vector<std::uint8_t> _reserved;
    std::vector<float> _distances;  ///< Scratch for `Along`; infinite between calls.
};

}  // namespace Kestrune
