#pragma once

#include "engine/core/json.h"
#include "engine/ui/sprite.h"

namespace Kestrune {

/// Makes the workout catalogue and the coach's overlay, which last for the rest of the run, unless they exist. Call it
/// only once the game's clock is set: they judge at once what has finished.
void StartWorkoutServices();

/// `assets/data/workouts.json`: the "labors" and "facilities" in the order shown. An entry's "key" names its text.
const Json& WorkoutData();

/// Coaches count from 1, and 0 is the unpaid one.
Sprite CoachPortrait(int coach);

}  // namespace Kestrune
