/*
 * Derives a widget's measures from the rectangles above it through Space and stores no result, so
 * a change higher up shows at the next call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"
#include "engine/ui/space.h"

namespace Kestrune {

Vec2 RectTransform::size() const {
    // Equal anchors span nothing, so `sizeDelta` is the whole size and no parent needs asking.
    return anchorMin == anchorMax ? sizeDelta : Space::Of(&object()).rect.size;
}

Vec2 RectTransform::localPosition() const {
    const Rect parent = Space::Of(object().parent()).rect;
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    return Space::Of(&object()).ToLocal(pixel);
}

Rect RectTransform::screenRect() const {
    const Space space = Space::Of(&object());
    return space.Bounds(space.rect);
}

RectTransform& Widget::rectTransform() const {
    return object().GetOrAdd<RectTransform>();
}

}  // namespace Kestrune
