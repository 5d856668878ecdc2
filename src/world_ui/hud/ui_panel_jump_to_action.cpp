/*
 * Offers two buttons and passes the choice on through onClose.
 */
#include "world_ui/hud/ui_panel_jump_to_action.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "world_ui/helpers/button_binding.h"

namespace Kestrune {

void UIPanelJumpToAction::SetButtons() {
    BindButton(btnLead, *this, ESoundClipType::button1, [this] { Close(true); });
    BindButton(btnJumpToAction, *this, ESoundClipType::button1, [this] { Close(false); });
}

void UIPanelJumpToAction::Show() {
    object().SetActive(true);
}

void UIPanelJumpToAction::Close(bool aLead) {
    // Listeners run before the panel is hidden, so a Show called by one of them is undone by the
    // next line.
    onClose.Raise(aLead);
    object().SetActive(false);
}

}  // namespace Kestrune
