/*
 * Moves the pop-up vertically from its current height, ending the component's earlier tween first
 * so that two do not compete.
 */
#include "stable/navigation/ui_nav_login.h"

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

void UINav_Login::Slide(float y) {
    if (!PopFood) return;
    Tween::Stop(object());
    Tween::Value(object(), PopFood->anchoredPosition.y, y, {},
                 [pop = PopFood](float value) { pop->anchoredPosition.y = value; });
}

}  // namespace Kestrune
