#pragma once

#include "engine/math/math.h"

namespace Kestrune {

class Object;

/// A widget's rectangle together with the way from its units to the screen's pixels.
struct Space {
    Vec2 origin;  ///< The pivot, in pixels.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Rect rect;

    static Space OfScreen();
    /// Null gives the screen.
    static Space Of(const Object* object);
    Space OfChild(const Object& child) const;
    Space ScaledAboutCentre(float scale) const;

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 ToLocal(Vec2 pixel) const;
    /// The upright box round `local`, in pixels.
    Rect Bounds(Rect local) const;
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
};

/// Has no area when the two do not meet.
Rect Intersection(Rect a, Rect b);
inline bool HasArea(Rect rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

}  // namespace Kestrune
