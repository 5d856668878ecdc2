/*
 * Paints the ground map texel by texel and records where plants may not grow. Along visits the
 * texels near a path with their distance to it, and Within visits those inside an outline; the
 * public strokes combine these two with Cover, Lighten or a plain reservation. Strokes take effect
 * at once and build on what is already there, so their order matters.
 */
#include "scenes/scenery/ground_paint.h"

namespace Kestrune {
namespace {

constexpr int kMostTexels = 1024;
constexpr float kFinestTexel = 0.8f;
constexpr float kEdgeBlur = 2.5f;  ///< To either side of an edge; the shader frays and sharpens it.
constexpr float kMottleSize = 22;
constexpr int kMottleStep = 4;  ///< Texels between samples: the mottle is too faint and slow to need more.
// The order is that of the bytes in a texel: red, green, blue, alpha.
enum Channel { bare, sandy, paved, shade };

int TexelsFor(float length) {
    // A length of 400 gets 500 texels. One of 880 would need 1100 and is held at 1024, so its
    // texels grow to about 0.86.
    return std::clamp(int(length / kFinestTexel), 1, kMostTexels);
}

void Blend(std::uint8_t& value, bool towardFull, float share) {
    value = std::uint8_t(Lerp(float(value), towardFull ? 255.f : 0.f, share) + 0.5f);
}

}  // namespace

// The later members are computed from the earlier ones, so their order in the class has to stay as
// it is.
GroundPaint::GroundPaint(Rect area)
    : _area(area),
      _pixels{TexelsFor(area.size.x), TexelsFor(area.size.y), {}},
      _texel(area.size / Vec2(_pixels.width, _pixels.height)),
      _reserved(_pixels.width * _pixels.height),
      _distances(_reserved.size(), kInfinity) {
    _pixels.rgba.resize(_reserved.size() * 4);
    std::vector<std::uint8_t> mottles(_pixels.width / kMottleStep + 1);
    for (int row = 0; row < _pixels.height; ++row) {
        for (int column = 0; column < _pixels.width; ++column) {
            std::uint8_t& mottle = mottles[column / kMottleStep];
            // A new sample is taken on every fourth row and column and reused in between, so it
            // fills a block of 4 by 4 texels.
            if (row % kMottleStep == 0 && column % kMottleStep == 0) {
                mottle = std::uint8_t(128 + 5 * Noise(CentreOf(column, row), kMottleSize));
            }
            _pixels.rgba[(row * _pixels.width + column) * 4 + shade] = mottle;
        }
    }
}

template <class Visit>
void GroundPaint::Along(const Path& path, float reach, Visit visit) {
    // Gathers the shortest distance over all segments before visiting, so a texel near a joint is
    // visited once. The visitor must not call Along itself, because the scratch distances are
    // still in use.
    std::vector<int> touched;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The first pass has both ends on the first point, which lets a path of a single point
        // paint a disc.
        const Vec2 a = path[i > 0 ? i - 1 : 0], b = path[i];
        const Vec2 low = (glm::min(a, b) - reach - _area.min) / _texel;
        const Vec2 high = (glm::max(a, b) + reach - _area.min) / _texel;
        for (int row = std::max(0, int(low.y)); row <= std::min(_pixels.height - 1, int(high.y)); ++row) {
            for (int column = std::max(0, int(low.x)); column <= std::min(_pixels.width - 1, int(high.x)); ++column) {
                const float distance = DistanceToSegment(CentreOf(column, row), a, b);
                const int index = row * _pixels.width + column;
                if (distance > reach) continue;
                if (_distances[index] == kInfinity) touched.push_back(index);
                _distances[index] = std::min(_distances[index], distance);
            }
        }
    }
    for (int index : touched) {
        visit(index, _distances[index]);
        // Restoring the touched texels alone spares clearing the whole map after each stroke.
        _distances[index] = kInfinity;
    }
}

template <class Visit>
void GroundPaint::Within(const Path& outline, Visit visit) {
    // Finds where each row of texel centres crosses the outline and fills between pairs of
    // crossings. The last point is joined to the first.
    std::vector<float> crossings;
    for (int row = 0; row < _pixels.height; ++row) {
        const float z = CentreOf(0, row).y;
        crossings.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // A corner exactly on the row counts for one side only, so crossings come in pairs.
            // Level edges and repeated points are skipped here, which also avoids dividing by
            // zero.
            if ((a.y > z) == (b.y > z)) continue;
            // The added half makes truncation pick texels by their centres: crossings at 3.2 and
            // 7.6 fill columns 3 to 7.
            crossings.push_back((Lerp(a.x, b.x, InverseLerp(a.y, b.y, z)) - _area.min.x) / _texel.x + 0.5f);
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int end = std::min(_pixels.width, int(crossings[i + 1]));
            for (int column = std::max(0, int(crossings[i])); column < end; ++column) {
                visit(row * _pixels.width + column, CentreOf(column, row));
            }
        }
    }
}

void GroundPaint::Cover(int index, float share, Surface surface) {
    std::uint8_t* texel = &_pixels.rgba[index * 4];
    // A lane's share is 0.5 at its nominal edge, so the reservation reaches half a unit beyond it.
    if (share > 0.4f) _reserved[index] = true;
    if (surface == Surface::grass) return Blend(texel[bare], false, share);
    // On grass the new surface reaches its own edge at full strength; on another surface it fades in.
    const float strength = std::max(share, 1 - float(texel[bare]) / 128);
    Blend(texel[sandy], surface == Surface::sand, strength);
    Blend(texel[paved], surface == Surface::cobbles, share);
    // The larger value wins, so the soft rim of a new stroke cannot grow grass back over bare
    // ground.
    texel[bare] = std::max(texel[bare], std::uint8_t(share * 255));
}

void GroundPaint::Lighten(int index, float amount) {
    std::uint8_t& value = _pixels.rgba[index * 4 + shade];
    // Strokes multiply, so overlapping shadows deepen: -0.24 takes 128 to 97, and again to 74. The
    // floor of 40 stops them from going black.
    value = std::uint8_t(std::clamp(float(value) * (1 + amount) + 0.5f, 40.f, 255.f));
}

void GroundPaint::Lane(const Path& path, float width, Surface surface) {
    Along(path, width / 2 + kEdgeBlur, [&](int index, float distance) {
        // The share runs from 0 at 2.5 units outside the edge to 1 at 2.5 inside.
        Cover(index, InverseLerp(kEdgeBlur, -kEdgeBlur, distance - width / 2), surface);
    });
}

void GroundPaint::Fill(const Path& outline, Surface surface) {
    Within(outline, [&](int index, Vec2) { Cover(index, 1, surface); });
    // Softens the rim over 5 units outside the outline; the inside is already at full strength.
    // Along does not join the last point to the first, so that edge is softened only if the
    // outline repeats its first point.
    Along(outline, 2 * kEdgeBlur,
          [&](int index, float distance) { Cover(index, 1 - distance / (2 * kEdgeBlur), surface); });
}

void GroundPaint::Shade(const Path& path, float width, float amount, float blur) {
    Along(path, width / 2 + blur, [&](int index, float distance) {
        Lighten(index, amount * SmoothStep(width / 2 + blur, width / 2, distance));
    });
}

void GroundPaint::Stripes(const Path& outline, float yaw, float width, float amount) {
    // Half a sine wave spans one stripe, so light and dark stripes of this width alternate and run
    // along the yaw.
    const Vec2 across = Heading(yaw + 90) * (kPi / width);
    Within(outline, [&](int index, Vec2 point) {
        // Tripling and clamping the sine flattens it into even bands with narrow soft borders.
        Lighten(index, amount * std::clamp(3 * std::sin(glm::dot(point, across)), -1.f, 1.f));
    });
}

void GroundPaint::Reserve(const Path& path, float width) {
    Along(path, width / 2, [&](int index, float) { _reserved[index] = true; });
}

void GroundPaint::Reserve(const Path& outline) {
    Within(outline, [&](int index, Vec2) { _reserved[index] = true; });
}

bool GroundPaint::IsFree(Vec2 point, float radius) const {
    // The map has no texels beyond its area, so a point far outside it counts as free.
    const Vec2 middle = (point - _area.min) / _texel, reach = radius / _texel + 0.5f;
    const int lastRow = std::min(_pixels.height - 1, int(middle.y + reach.y));
    const int lastColumn = std::min(_pixels.width - 1, int(middle.x + reach.x));
    for (int row = std::max(0, int(middle.y - reach.y)); row <= lastRow; ++row) {
        for (int column = std::max(0, int(middle.x - reach.x)); column <= lastColumn; ++column) {
            if (_reserved[row * _pixels.width + column] && Length(CentreOf(column, row) - point) <= radius + _texel.x) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Kestrune
