#pragma once

#include "engine/core/date_time.h"

/// The only clocks the game reads. All are in seconds and stand still within a frame.
namespace Kestrune::Time {

inline constexpr float kFixedStep = 0.02f;

/// Game seconds per real second; 0 pauses updates' time, physics, animation and tweens.
inline float timeScale = 1;

/// Game time since the run began.
float time();
/// Game time that this frame takes; `kFixedStep` inside a physics step.
float deltaTime();
float unscaledDeltaTime();
/// Real time since the run began, sleep included.
double realtime();
/// The device's local date and time.
DateTime Now();
int frameCount();

// For the main loop.

void SetNow(DateTime now);
/// Begins a frame. A long pause moves real time and calendar in full, but game time by one slow frame only.
void Advance(double realSeconds);
/// Moves real time and calendar alone, as while the device sleeps. Only the calendar goes backward.
void Skip(double realSeconds);
/// True once for each physics step that is due; `deltaTime` is the step's length until it gives false.
bool NextFixedStep();

}  // namespace Kestrune::Time
