#pragma once

#include <functional>

#include "engine/math/math.h"

namespace Kestrune {

class Object;

enum class Ease { linear, inCubic, outCubic, inOutCubic, outBack };

/// The eased share for `t` in 0..1.
float Eased(Ease ease, float t);

/// Values that glide. A tween belongs to an object: it waits while that is inactive and ends with it, so its
/// callbacks may capture the object's components. The first step comes after the frame's updates.
namespace Tween {

struct Timing {
    float seconds = 1;
    Ease ease = Ease::inOutCubic;
    float delay = 0;
    bool realTime = false;  ///< Runs whatever the time scale is.
};

using Done = std::function<void()>;

/// The last step gives exactly `to`; `done` follows it.
void Value(Object& owner, float from, float to, Timing timing, std::function<void(float)> step, Done done = {});
void Value(Object& owner, Vec2 from, Vec2 to, Timing timing, std::function<void(Vec2)> step, Done done = {});
/// Moves `object` from where it is now to a point in the world.
void MoveTo(Object& object, Vec3 to, Timing timing, Done done = {});
/// Ends the object's tweens where they are, without their `done`.
void Stop(Object& owner);

/// For the main loop.
void StepAll();

}  // namespace Tween
}  // namespace Kestrune
