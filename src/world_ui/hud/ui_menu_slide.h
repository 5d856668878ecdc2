#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class RectTransform;

struct UIMenuSlideOption {
    Ref<Button> button;  ///< The image on it marks the selected option.
    Vec2 position;       ///< The anchored position of the content that shows this option.
    bool defaultActive = false;
    int option = 0;  ///< Its own index in the menu.
};

/// A strip of buttons, each of which slides a panel of content to its own place.
class UIMenuSlide : public Component {
public:
    Ref<RectTransform> panelControl;
    std::vector<UIMenuSlideOption> slideOptions;
    float slideTime = 1;
    float slideDelay = 0;

    void OnButtonClick(int aIndex);
    void SelectSlideOption(const UIMenuSlideOption& aSlideOption);

    void Start() override;

private:
    static void SetImageActive(const UIMenuSlideOption& aSlideOption, bool aActive);
    void OnUpdateSlide(Vec2 aValue);

    const UIMenuSlideOption* _selectedSlideOption = nullptr;
};

}  // namespace Kestrune
