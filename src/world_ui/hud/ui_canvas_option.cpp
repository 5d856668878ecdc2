/*
 * Shows or hides an option's panel and raises or restores its camera's priority;
 * SetPriorityOrginal has to run before the first SetHighPriority, or 30 would be kept as the value
 * to go back to.
 */
#include "world_ui/hud/ui_canvas_option.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

void UICanvasOption::SetCanvasActive(bool aActive) {
    SetActive(canvas, aActive);
}

void UICanvasOption::SetPriorityOrginal() {
    if (vCam) camPriorityOriginal = vCam->priority;
}

void UICanvasOption::SetHighPriority() {
    constexpr int kHighPriority = 30;
    if (vCam) vCam->priority = kHighPriority;
}

void UICanvasOption::BackPriorityOriginal() {
    if (vCam) vCam->priority = camPriorityOriginal;
}

void UICanvasOption::MoveCameraToTop() {
    if (vCam) vCam->MoveToTop();
}

}  // namespace Kestrune
