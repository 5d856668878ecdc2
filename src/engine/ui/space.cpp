/*
 * Builds the map from a widget's units to pixels. Of climbs to the nearest canvas or to the root,
 * and on the way back OfChild applies each object's anchors, turn and scale to the space of its
 * parent. ToLocal runs the map backwards, and Bounds boxes a turned rectangle.
 */
#include "engine/ui/space.h"

#include "engine/core/device.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Kestrune {

Space Space::OfScreen() {
    const float scale = Canvas::scaleFactor();
    return {Screen::size() / 2.f, {scale, 0}, {0, scale}, {-Canvas::size() / 2.f, Canvas::size()}};
}

Space Space::Of(const Object* object) {
    return !object || object->Get<Canvas>() ? OfScreen() : Of(object->parent()).OfChild(*object);
}

Space Space::OfChild(const Object& child) const {
    const auto* place = child.Get<RectTransform>();
    if (!place) return *this;

    const Vec2 span = place->anchorMax - place->anchorMin;
    // In a parent 200 wide, anchors 0 and 1 with a `sizeDelta` of -20 give a width of 180.
    const Vec2 size = rect.size * span + place->sizeDelta;
    const Vec2 anchor = rect.min + rect.size * (place->anchorMin + span * place->pivot);
    const Vec3 x = child.localRotation() * kRight * child.localScale().x;
    const Vec3 y = child.localRotation() * kUp * child.localScale().y;
    return {ToScreen(anchor + place->anchoredPosition),
            xAxis * x.x + yAxis * x.y,
            xAxis * y.x + yAxis * y.y,
            {-place->pivot * size, size}};
}

Space Space::ScaledAboutCentre(float scale) const {
    // Moving the origin by the centre times (1 - scale) makes up for the scaling, so the centre
    // stays on its pixel.
    return {ToScreen(rect.centre() * (1 - scale)), xAxis * scale, yAxis * scale, rect};
}

Vec2 Space::ToLocal(Vec2 pixel) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Flat or parallel axes have no inverse, and an infinite point lies outside every finite
    // rectangle.
    if (area == 0) return Vec2(kInfinity);
    const Vec2 d = pixel - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / area;
}

Rect Space::Bounds(Rect local) const {
    // The absolute reach of both axes adds up: a square of 10 turned by 45 degrees needs a box of
    // about 14.1.
    const Vec2 size = glm::abs(xAxis) * local.size.x + glm::abs(yAxis) * local.size.y;
    return {ToScreen(local.centre()) - size / 2.f, size};
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Spans 0 to 10 and 20 to 30 would give -10, which is raised to 0.
    return {min, glm::max(glm::min(a.max(), b.max()) - min, Vec2(0))};
}

}  // namespace Kestrune
