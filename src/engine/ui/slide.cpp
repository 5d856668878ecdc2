/*
 * Both slides share one helper, which ends the object's running tween and starts another on the
 * chosen axis.
 */
#include "engine/ui/slide.h"

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {
namespace {

void Slide(RectTransform* widget, int axis, float target, float delay) {
    if (!widget) return;
    Tween::Stop(widget->object());
    // The start is read now, before any delay has run, so the glide sets out from the widget's
    // present place.
    Tween::Value(widget->object(), widget->anchoredPosition[axis], target, {.delay = delay},
                 [widget, axis](float value) { widget->anchoredPosition[axis] = value; });
}

}  // namespace

void SlideX(RectTransform* widget, float target) {
    Slide(widget, 0, target, 0);
}

void SlideY(RectTransform* widget, float target, float delay) {
    Slide(widget, 1, target, delay);
}

}  // namespace Kestrune
