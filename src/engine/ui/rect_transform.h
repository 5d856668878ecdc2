#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// A widget's rectangle, laid out against its parent's in canvas units, with y up.
///
/// The object's own scale and its turn about z apply about the pivot. The object's own position is not used.
/// An object without a rectangle fills its parent's.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};      ///< Shares of the parent's rectangle, from its lower left corner.
    Vec2 anchorMax{0.5f};      ///< Where this differs from `anchorMin`, the rectangle stretches with its parent.
    Vec2 pivot{0.5f};          ///< A share of this rectangle.
    Vec2 anchoredPosition;     ///< Of the pivot, from the anchors.
    Vec2 sizeDelta{100, 100};  ///< Added to the span between the anchors.

    /// A further scale about the centre, for the eye only: touches ignore it.
    float drawnScale = 1;

    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetWidth(float width) { sizeDelta.x += width - size().x; }
    /// About the pivot.
    Rect rect() const { return {-pivot * size(), size()}; }

    /// Of the pivot, from the parent's pivot; a canvas has its pivot at the centre of the screen.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - localPosition(); }

    /// From pixels to units from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    /// The upright box round it, in pixels.
    Rect screenRect() const;
};

/// A component that lives in a rectangle.
class Widget : public Component {
public:
    /// The object's rectangle; one is added when it has none.
    RectTransform& rectTransform() const;
};

}  // namespace Kestrune
