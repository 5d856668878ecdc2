#pragma once

#include <functional>

#include "scenes/kit/kit.h"

namespace Kestrune {

/// The buttons of a horse that is ridden by its push: "SetPushTouch_1" and "SetPushTouch_-1", which call `push` with
/// that number in every frame while held, and "SetJumpTouch" in the lower right corner.
/// `faster` is the place of the first; the second goes below it.
void AddPushControls(Kit::Parent parent, const Tracked* horse, std::function<void(int)> push,
                     std::function<void()> jump, Kit::Place faster = Kit::BottomLeft(36, 156, 116, 116));

}  // namespace Kestrune
