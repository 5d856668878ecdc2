#pragma once

#include "engine/ui/rect_transform.h"

namespace Kestrune {

/// The root of a tree of widgets, which covers the screen. Within it, later objects lie on top of earlier ones.
///
/// It is scaled to be at least 1280 by 720 units: a wider screen adds width, a squarer one adds height.
/// A canvas below another canvas covers the screen too, and keeps its own place in the sort order.
class Canvas : public Widget {
public:
    int sortOrder = 0;  ///< Higher is on top; among equals, the one made last.

    /// Pixels to a unit.
    static float scaleFactor();
    static Vec2 size();

    int serial() const { return _serial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline int _made = 0;
    int _serial = _made++;
};

/// Fades or disarms its object and everything below it. What is faded right out takes no touches.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;    ///< When false, touches stop here but no handler hears of them.
    bool blocksRaycasts = true;  ///< When false, touches pass through.
};

/// Clips its children, and the touches they take, to its upright rectangle; with an image on the same object that is
/// filled horizontally or vertically, to the filled part.
class Mask : public Widget {
public:
    bool showMaskGraphic = true;
};

}  // namespace Kestrune
