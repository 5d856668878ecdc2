/*
 * Adds the buttons that steer a ridden horse, passing `horse` as the listener's owner with each
 * handler.
 */
#include "scenes/riding/push_controls.h"

#include "world/controls/held_button.h"

namespace Kestrune {

using namespace Kit;

void AddPushControls(Parent parent, const Tracked* horse, std::function<void(int)> push, std::function<void()> jump,
                     Place faster) {
    const auto add = [&](std::string name, std::string_view icon, Place place, Tone tone) -> HeldButton& {
        return AddRoundButton(parent, std::move(name), icon, place, tone).object().Add<HeldButton>();
    };
    // Each of the two handlers keeps its own copy of `push`, which is why it is not moved.
    add("SetPushTouch_1", "up", faster, Tone::brown).onHeld.Add(horse, [push] { push(1); });
    add("SetPushTouch_-1", "down", faster.Below(1), Tone::brown).onHeld.Add(horse, [push] { push(-1); });
    // Fires on the press, not while held, so one touch asks for one jump.
    add("SetJumpTouch", "jump", BottomRight(40, 36, 164, 164), Tone::green).onPress.Add(horse, std::move(jump));
}

}  // namespace Kestrune
