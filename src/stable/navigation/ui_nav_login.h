#pragma once

#include "engine/scene/component.h"
#include "engine/ui/slide.h"

namespace Kestrune {

/// Slides the login scene's present pop-up on and off.
class UINav_Login : public Component {
public:
    static constexpr float kShownY = 0, kHiddenY = -500;

    static inline Ref<UINav_Login> instance;

    Ref<RectTransform> PopFood;

    /// Onto the screen.
    void GoPopFoodOut() { SlideY(PopFood, kShownY); }
    /// Off the screen.
    void GoPopFoodIn() { SlideY(PopFood, kHiddenY); }

    void Start() override { instance = this; }
};

}  // namespace Kestrune
