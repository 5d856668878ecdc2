/*
 * Fits the 1280 by 720 reference area to the screen by one uniform scale, and keeps enabled
 * canvases in the active list.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"
#include "engine/scene/active_list.h"

namespace Kestrune {
namespace {

constexpr float kReferenceWidth = 1280;
constexpr float kReferenceHeight = 720;

}  // namespace

float Canvas::scaleFactor() {
    // A screen without size would otherwise give a scale of 0, by which `size` divides.
    const Vec2 screen = glm::max(Screen::size(), Vec2(1));
    // The smaller ratio wins: 1600 by 720 pixels give min(1.25, 1) = 1, so the canvas is 1600
    // units wide.
    return std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
}

Vec2 Canvas::size() {
    return Screen::size() / scaleFactor();
}

void Canvas::Awake() {
    RectTransform& rect = rectTransform();
    rect.anchorMin = rect.sizeDelta = Vec2(0);
    rect.anchorMax = Vec2(1);
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(this);
}

}  // namespace Kestrune
