#pragma once

#include "engine/animation/animator_controller.h"

namespace Kestrune {

struct Model;

namespace Cast {

/// Built from the clips of the man's or the woman's model; `rider_templates.h` tells what it offers.
AnimatorControllerPtr OnFootController(const Model& rider);

}  // namespace Cast
}  // namespace Kestrune
