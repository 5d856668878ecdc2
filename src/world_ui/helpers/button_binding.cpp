/*
 * Clears the button's handlers before adding one, so binding it again replaces the action instead
 * of running both.
 */
#include "world_ui/helpers/button_binding.h"

#include "engine/ui/button.h"

namespace Kestrune {

void BindButton(Button* button, const Component& owner, ESoundClipType sound, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(&owner, [sound, action = std::move(action)] {
        PlayWorldSound(sound);
        action();
    });
}

}  // namespace Kestrune
