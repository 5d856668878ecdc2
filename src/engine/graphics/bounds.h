#pragma once

#include <array>

#include "engine/math/math.h"

namespace Kestrune {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;

    bool Overlaps(const Bounds& other) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May be true of a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Kestrune
