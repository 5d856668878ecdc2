/*
 * Box and view tests for culling, which work with a centre and a half size, called reach, in place
 * of eight corners.
 */
#include "engine/graphics/bounds.h"

namespace Kestrune {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would give a centre that is not a number.
    if (empty()) return {};
    const Vec3 middle(matrix * Vec4(centre(), 1));
    Vec3 reach;
    // Absolute values add up the furthest extent along each axis: a 2 by 2 square turned by 45
    // degrees reaches 1.41 instead of 1.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
    return {middle - reach, middle + reach};
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view while each clip coordinate lies between -w and w, so each plane is
        // positive on the inner side.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec3 centre = bounds.centre();
    const Vec3 reach = bounds.size() / 2.f;
    for (const Vec4& plane : _planes) {
        // Measures the corner furthest along the plane's normal; if even that one is behind, the
        // whole box is.
        if (Dot(Vec3(plane), centre) + Dot(glm::abs(Vec3(plane)), reach) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace Kestrune
