#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Text;

/// Greets the player in the main menu, and marks the rating question as asked once four events have been held.
class UIMgr_Menu : public Component {
public:
    Ref<Text> txtuser;

    void Start() override;
};

}  // namespace Kestrune
