#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace Kestrune {

class OverlayPainter;

/// Something drawn in a rectangle. A disabled one is neither drawn nor touched.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;  ///< Stops touches, and hands them to the nearest handler on or above its object.

    virtual void Paint(OverlayPainter& painter, Rect rect) const = 0;
};

/// Fills from the left, from the top, or clockwise from the top.
enum class FillMethod { horizontal, vertical, radial };

/// A sprite multiplied by `color`, or the plain colour without one.
class Image : public Graphic {
public:
    Sprite sprite;
    Sprite overrideSprite;        ///< Drawn in place of `sprite` when set.
    bool preserveAspect = false;  ///< Fits the picture inside the rectangle without stretching it.
    float fillAmount = 1;         ///< The share that is drawn. A sliced sprite shortens and keeps its ends.
    FillMethod fillMethod = FillMethod::horizontal;

    /// Sets both sprites.
    void SetSprite(const Sprite& shown) { sprite = overrideSprite = shown; }
    /// The upright part of `rect` that the fill leaves.
    Rect FilledPart(Rect rect) const;

    void Paint(OverlayPainter& painter, Rect rect) const override;
};

/// A whole texture, such as one that a camera renders into. Without one it draws nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Paint(OverlayPainter& painter, Rect rect) const override;
};

}  // namespace Kestrune
