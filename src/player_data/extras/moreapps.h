#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class RectTransform;

/// Slides the main menu's two side panels in and out, one at a time.
class Moreapps : public Component {
public:
    static constexpr float kShownX = 318, kHiddenX = -318;

    Ref<RectTransform> pop1;  ///< More apps.
    Ref<RectTransform> pop2;  ///< The score.

    /// Each opens its panel, or closes it when it is open, and closes the other.
    void GoPopOpen1();
    void GoPopOpen2();
    void GoPopClose1();
    void GoPopClose2();

    /// The steps of each panel's slide.
    void valueChange1(float newValue1);
    void valueChange2(float newValue2);

private:
    void Slide(RectTransform& pop, float x, void (Moreapps::*step)(float));

    bool _showpop = false, _showpop2 = false;
};

}  // namespace Kestrune
