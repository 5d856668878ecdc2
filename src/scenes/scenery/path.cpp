/*
 * Builds, measures and resamples lines on the map, and makes lattice noise for it. No function
 * keeps state: paths come in by reference, and results are new. Curved and Shifted both ask
 * Extended for the neighbours of each point, so that open lines and loops go through the same
 * code. A loop is known only by its last point equalling its first exactly, which is why Oval and
 * Box compute that point from the same inputs twice.
 */
#include "scenes/scenery/path.h"

#include <cstdint>

namespace Kestrune {
namespace {

bool IsLoop(const Path& path) {
    return path.size() > 2 && path.front() == path.back();
}

/// The point at `index`, which may lie one step off either end.
Vec2 Extended(const Path& path, int index) {
    // Needs two points or more, as both ends read a neighbour. A loop skips its repeated point; an
    // open line goes straight on, so that 0, 10 is preceded by -10.
    const int last = int(path.size()) - 1;
    if (index < 0) return IsLoop(path) ? path[last - 1] : 2.f * path[0] - path[1];
    if (index > last) return IsLoop(path) ? path[1] : 2.f * path[last] - path[last - 1];
    return path[index];
}

float LatticeValue(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones. The low 16
    // bits, 0 to 65535, become -1 to 1.
    std::uint32_t bits =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return float((bits ^ bits >> 16) & 0xffff) / 32767.5f - 1;
}

}  // namespace

Vec2 Heading(float yaw) {
    return {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

float YawOf(Vec2 direction) {
    // The arguments are swapped because yaw is measured from +z toward +x: (1, 0) gives 90, and
    // (-1, 0) gives 270.
    return Repeat(Degrees(std::atan2(direction.x, direction.y)), 360);
}

Vec2 Beside(Vec2 origin, float yaw, Vec2 offset) {
    return origin + Heading(yaw + 90) * offset.x + Heading(yaw) * offset.y;
}

Path Curved(const Path& points, float step) {
    Path curve;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec2 from = points[i], to = points[i + 1];
        const float length = Length(to - from);
        // The tangents follow the line between a point's two neighbours and are as long as the
        // leg, for a cubic Hermite curve through every given point.
        const Vec2 leaving = Normalized(to - Extended(points, i - 1)) * length;
        const Vec2 arriving = Normalized(Extended(points, i + 2) - from) * length;
        const int steps = std::max(1, int(std::round(length / step)));
        // Stops short of `to`, which the next leg adds as its own start; the last point is added
        // after the loop. A leg of 30 at step 12 rounds 2.5 up to 3 steps.
        for (int k = 0; k < steps; ++k) {
            const float t = float(k) / float(steps), rest = 1 - t;
            curve.push_back(Lerp(from, to, SmoothStep(0, 1, t)) + (leaving * rest - arriving * t) * t * rest);
        }
    }
    if (!points.empty()) curve.push_back(points.back());
    return curve;
}

Path Shifted(const Path& path, float distance) {
    Path shifted;
    for (int i = 0; i < int(path.size()); ++i) {
        // Both ends of a loop get the same neighbours here, so the shifted loop still closes. A
        // negative distance shifts to the left.
        const Vec2 along = Normalized(Extended(path, i + 1) - Extended(path, i - 1));
        shifted.push_back(path[i] + Vec2(along.y, -along.x) * distance);
    }
    return shifted;
}

float LengthOf(const Path& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Length(path[i] - path[i - 1]);
    return length;
}

Path Evenly(const Path& path, float step) {
    if (path.size() < 2) return path;
    const float length = LengthOf(path);
    const int steps = std::max(1, int(std::round(length / step)));
    Path even{path.front()};
    float walked = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = Length(path[i] - path[i - 1]);
        // One leg may hold several points or none. A length of 100 at step 30 gives 3 steps, with
        // points at 33.3 and 66.7; the end is copied from the path, free of rounding.
        while (int(even.size()) < steps) {
            const float next = length * float(even.size()) / float(steps);
            if (next > walked + leg) break;
            even.push_back(Lerp(path[i - 1], path[i], InverseLerp(walked, walked + leg, next)));
        }
        walked += leg;
    }
    even.push_back(path.back());
    return even;
}

Path Oval(Vec2 centre, Vec2 radii, int sides) {
    Path outline;
    for (int i = 0; i <= sides; ++i)
        outline.push_back(centre + Heading(360.f * float(i % sides) / float(sides)) * radii);
    return outline;
}

Path Box(Vec2 centre, Vec2 size, float yaw) {
    Path outline;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        outline.push_back(Beside(centre, yaw, corner * size / 2.f));
    }
    return outline;
}

bool Encloses(const Path& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed on the way toward +x; an odd count is inside. The first test
        // also skips level edges, which would divide by zero, and the empty edge of a closed
        // outline.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // The fraction along the segment has to stay within 0..1, or a point beyond an end would be
    // measured to the endless line.
    return Length(point - Lerp(a, b, InverseLerp(0, glm::dot(b - a, b - a), glm::dot(point - a, b - a))));
}

float DistanceTo(const Path& path, Vec2 point) {
    float nearest = kInfinity;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The first point is paired with itself, so a path of one point is measured too. An empty
        // path is infinitely far, and an outline is not closed here.
        nearest = std::min(nearest, DistanceToSegment(point, path[i], path[i > 0 ? i - 1 : 0]));
    }
    return nearest;
}

Rect BoundsOf(const Path& path, float margin) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (Vec2 point : path) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low - margin, high - low + 2 * margin};
}

float Noise(Vec2 point, float wavelength, int seed) {
    // Turned a little, so that the lattice does not line up with the map.
    const Vec2 at = Vec2(0.8f * point.x - 0.6f * point.y, 0.6f * point.x + 0.8f * point.y) * (2 / wavelength);
    // Rounds down, not toward zero: -0.3 belongs to cell -1, at 0.7 across it.
    const int x = int(std::floor(at.x)), y = int(std::floor(at.y));
    const float across = SmoothStep(0, 1, at.x - float(x));
    return Lerp(Lerp(LatticeValue(x, y, seed), LatticeValue(x + 1, y, seed), across),
                Lerp(LatticeValue(x, y + 1, seed), LatticeValue(x + 1, y + 1, seed), across),
                SmoothStep(0, 1, at.y - float(y)));
}

}  // namespace Kestrune
