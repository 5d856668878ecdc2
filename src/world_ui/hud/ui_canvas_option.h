#pragma once

#include "engine/core/ref.h"
#include "world_ui/hud/ui_option_id.h"

namespace Kestrune {

class Button;
class RectTransform;
class VirtualCamera;

/// A panel over the farm, with the camera that frames the world behind it. Any of its references may be unset.
struct UICanvasOption {
    EUIOptionId canvasOptionId = EUIOptionId::none;
    Ref<RectTransform> canvas;
    Ref<VirtualCamera> vCam;
    Ref<Button> btnActivator;
    Ref<Button> btnReturn;
    bool initial = false;      ///< Shown when the scene starts.
    bool showOnSelect = true;  ///< When false, selecting it leaves the panel and camera before it in view.

    int camPriorityOriginal = 0;
    UICanvasOption* priorOption = nullptr;  ///< Where its return button leads.

    void SetCanvasActive(bool aActive);
    void SetPriorityOrginal();
    void SetHighPriority();
    void BackPriorityOriginal();
    void MoveCameraToTop();
};

}  // namespace Kestrune
