#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class RectTransform;

/// Leads through the three steps before the show stage.
class UINav_AR : public Component {
public:
    static constexpr float kShownY = 0, kHiddenY = -500;

    static inline Ref<UINav_AR> instance;

    Ref<RectTransform> PopStp1, PopStp2, PopStp3;

    /// To the stage.
    void GoAR();
    /// To the main menu.
    void Cancel();

    // Each brings its step onto the screen.
    void GoPopStp1Out();
    void GoPopStp2Out();
    void GoPopStp3Out();
    /// Takes the first step off it.
    void GoPopFoodIn();

    void Start() override;
};

}  // namespace Kestrune
