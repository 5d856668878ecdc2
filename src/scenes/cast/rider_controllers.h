#pragma once

#include "engine/animation/animator_controller.h"

namespace Kestrune {

struct Model;

namespace Cast {

/// Each is built from the clips of the man's or the woman's model; `rider_templates.h` tells what they offer.
AnimatorControllerPtr OnFootController(const Model& rider);
AnimatorControllerPtr MountedController(const Model& rider);

}  // namespace Cast
}  // namespace Kestrune
