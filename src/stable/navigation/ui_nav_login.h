#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class RectTransform;

/// Slides the login scene's present pop-up on and off.
class UINav_Login : public Component {
public:
    static constexpr float kShownY = 0, kHiddenY = -500;

    static inline Ref<UINav_Login> instance;

    Ref<RectTransform> PopFood;

    /// Onto the screen.
    void GoPopFoodOut() { Slide(kShownY); }
    /// Off the screen.
    void GoPopFoodIn() { Slide(kHiddenY); }

    void Start() override { instance = this; }

private:
    void Slide(float y);
};

}  // namespace Kestrune
