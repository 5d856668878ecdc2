#pragma once

#include <string>

#include "engine/scene/component.h"
#include "world/manager/world_state.h"

namespace Kestrune {

class Text;

/// A panel that closes by any of its buttons tagged "CloseBtn", or by itself after a while.
class UIGenericView : public Component {
public:
    /// Entered on closing, unless an action is under way, which is cancelled instead. `none` only hides the view.
    EWorldState stateWhenClose = EWorldState::none;
    Ref<Text> textMsg;
    float closeTime = 0;  ///< Seconds from each showing; 0 is never.

    void SetupBtns();
    void Close();
    void SetMsg(std::string aStr);

    void OnEnable() override;
    void Start() override { SetupBtns(); }
    void Update() override;

private:
    float _enabledTime = 0;
};

}  // namespace Kestrune
