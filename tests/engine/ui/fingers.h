#pragma once

#include "engine/input/input.h"
#include "support/testing.h"

/// Touches for tests of the engine alone, in pixels from the lower left corner. Each takes a frame.
namespace Kestrune::Testing {

inline void Finger(TouchPhase phase, Vec2 at, int id = 0) {
    Input::FeedTouch(id, phase, at);
    RunFrames(1);
}

inline void TapAt(Vec2 at, int id = 0) {
    Finger(TouchPhase::began, at, id);
    Finger(TouchPhase::ended, at, id);
}

}  // namespace Kestrune::Testing
