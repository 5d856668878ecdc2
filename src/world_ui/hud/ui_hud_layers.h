#pragma once

#include "engine/scene/object.h"
#include "world/manager/world_state.h"
#include "world_ui/hud/ui_option_id.h"

namespace Kestrune {

/// Shows the parts of the heads-up display that more than one view shares, so that a finger on the stick stays on it
/// from walking to riding.
class UIHudLayers : public Component {
public:
    Ref<Object> whileLive;    ///< On foot and on horseback.
    Ref<Object> unlessPanel;  ///< Then, and in the menu until it opens a panel.

    void Awake() override;

private:
    void Refresh();

    EUIOptionId _option = EUIOptionId::none;
};

}  // namespace Kestrune
