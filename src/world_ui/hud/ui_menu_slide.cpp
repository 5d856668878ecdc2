/*
 * Slides a content panel to the place of the chosen button and marks that button. Start binds each
 * button to its option's index, a press goes through OnButtonClick to SelectSlideOption, and a
 * tween then feeds positions to OnUpdateSlide. The selection is a pointer into slideOptions, so
 * the vector must not be resized once something is selected.
 */
#include "world_ui/hud/ui_menu_slide.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "player_data/sound/world_sound_manager.h"

namespace Kestrune {

void UIMenuSlide::Start() {
    for (const UIMenuSlideOption& option : slideOptions) {
        if (!option.button) continue;
        option.button->onClick.Add(this, [this, index = option.option] { OnButtonClick(index); });
        SetImageActive(option, false);
        if (!option.defaultActive) continue;
        SelectSlideOption(option);
        OnUpdateSlide(option.position);
    }
}

void UIMenuSlide::OnButtonClick(int aIndex) {
    Log::Info("opcao {}", aIndex);
    if (aIndex < 0 || aIndex >= std::ssize(slideOptions) || !slideOptions[aIndex].button) return;
    SelectSlideOption(slideOptions[aIndex]);
    PlayWorldSound(ESoundClipType::buttonSelection);
}

void UIMenuSlide::SelectSlideOption(const UIMenuSlideOption& aSlideOption) {
    // The old mark goes first, so choosing the same option again ends with its mark on.
    if (_selectedSlideOption) SetImageActive(*_selectedSlideOption, false);
    SetImageActive(aSlideOption, true);
    _selectedSlideOption = &aSlideOption;
    if (!panelControl) return;
    // Ends a slide under way; the new one starts from wherever the panel then stands.
    Tween::Stop(object());
    Tween::Value(object(), panelControl->anchoredPosition, aSlideOption.position,
                 {.seconds = slideTime, .delay = slideDelay}, [this](Vec2 position) { OnUpdateSlide(position); });
}

void UIMenuSlide::SetImageActive(const UIMenuSlideOption& aSlideOption, bool aActive) {
    if (Image* mark = aSlideOption.button ? aSlideOption.button->object().Get<Image>() : nullptr) {
        mark->SetEnabled(aActive);
    }
}

void UIMenuSlide::OnUpdateSlide(Vec2 aValue) {
    if (panelControl) panelControl->anchoredPosition = aValue;
}

}  // namespace Kestrune
