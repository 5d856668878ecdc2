#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kestrune {

class Button;

/// Asks whether to lead the horse to its action or to go straight there.
class UIPanelJumpToAction : public Component {
public:
    Event<bool> onClose;  ///< True to lead.
    Ref<Button> btnLead;
    Ref<Button> btnJumpToAction;

    void Show();
    void Close(bool aLead);

    void Start() override { SetButtons(); }

private:
    void SetButtons();
};

}  // namespace Kestrune
