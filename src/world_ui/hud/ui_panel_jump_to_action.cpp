#include "world_ui/hud/ui_panel_jump_to_action.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "player_data/sound/world_sound_manager.h"

namespace Kestrune {

void UIPanelJumpToAction::SetButtons() {
    const auto answer = [this](Button* button, bool lead) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick.Add(this, [this, lead] {
            PlayWorldSound(ESoundClipType::button1);
            Close(lead);
        });
    };
    answer(btnLead, true);
    answer(btnJumpToAction, false);
}

void UIPanelJumpToAction::Show() {
    object().SetActive(true);
}

void UIPanelJumpToAction::Close(bool aLead) {
    onClose.Raise(aLead);
    object().SetActive(false);
}

}  // namespace Kestrune
