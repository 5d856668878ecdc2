#pragma once

#include "engine/core/ref.h"

namespace Kestrune {

class Button;
class Object;
class Waypoint;
class WorldActionPoint;
class WorldHorseControl;

/// A foal model that stands in a stall in place of its hidden horse.
struct HorseAndCalf {
    Ref<WorldHorseControl> horseControl;
    Ref<Object> calf;
};

/// A button of the stables panel that sends the shown horse to an action point.
struct StableAction {
    Ref<Button> button;
    Ref<WorldActionPoint> worldActionPoint;
    Ref<Waypoint> wayPointPos;  ///< Where the horse is put, to be led on from there.
};

}  // namespace Kestrune
