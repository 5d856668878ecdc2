#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class Joystick;

/// The stick, if any, and the keys for an axis that it leaves at 0. Each axis is in -1..1.
Vec2 ReadStickOrKeys(const Joystick* stick);
/// The same, then the axis buttons for a horizontal axis that is still 0. Locks the orbit camera while there is input.
Vec2 ReadSteering(const Joystick* stick);

/// Turns `body` by `share` of the way toward where `input` points on the screen, and gives the degrees that it
/// turned to the right.
float TurnByCamera(Object& body, Vec2 input, float share);

}  // namespace Kestrune
