#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "player_data/sound/world_sound_manager.h"

namespace Kestrune {

class Button;

/// Makes `action`, after `sound`, all that the button does. A missing button is passed over.
void BindButton(Button* button, const Component& owner, ESoundClipType sound, std::function<void()> action);

}  // namespace Kestrune
