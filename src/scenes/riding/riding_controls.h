#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

class FixedJoystick;
class UIAxis;
class VirtualCamera;

/// The on-screen stick, named "joystick".
FixedJoystick& AddJoystick(Kit::Parent parent, Kit::Place place = Kit::BottomLeft(48, 40, 200, 200));

enum class AxisDirection { left, right, up, down };

/// A round button that holds a shared axis while it is pressed. Without an `icon` it shows an arrow.
UIAxis& AddAxisButton(Kit::Parent parent, std::string name, AxisDirection direction, Kit::Place place,
                      Kit::Tone tone = Kit::Tone::brown, std::string_view icon = {});

/// The camera that a drag swings round a horse or a rider, for `SetFreeLook`.
VirtualCamera& AddFreeLookCamera(Object* parent = nullptr);

}  // namespace Kestrune
