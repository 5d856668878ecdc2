/*
 * Keeps game time, real time and the calendar apart. `Advance` moves all three once per frame,
 * then `NextFixedStep` lets the physics time catch up with game time.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Kestrune::Time {
namespace {

constexpr double kLongestFrame = 0.1;

double gameTime = 0;
double fixedTime = 0;
double realTime = 0;
float frameLength = 0;
float unscaledFrameLength = 1.f / 60;
bool inFixedStep = false;
int frames = 0;
DateTime calendarOrigin{2026, 3, 1, 9};
double sinceOrigin = 0;

}  // namespace

float time() {
    return float(gameTime);
}
float deltaTime() {
    return inFixedStep ? kFixedStep : frameLength;
}
float unscaledDeltaTime() {
    return unscaledFrameLength;
}
double realtime() {
    return realTime;
}
DateTime Now() {
    return calendarOrigin.AddSeconds(sinceOrigin);
}
int frameCount() {
    return frames;
}

void SetNow(DateTime now) {
    calendarOrigin = now;
    sinceOrigin = 0;
}

void Advance(double realSeconds) {
    Skip(realSeconds);
    // The cap limits the physics steps that can fall due: at a time scale of 1, a pause of three
    // seconds adds 0.1 to game time, or five steps.
    unscaledFrameLength = float(std::min(realSeconds, kLongestFrame));
    frameLength = unscaledFrameLength * timeScale;
    gameTime += frameLength;
    ++frames;
}

void Skip(double realSeconds) {
    realTime += std::max(realSeconds, 0.0);
    sinceOrigin += realSeconds;
}

bool NextFixedStep() {
    // What is left over waits for a later frame. The final false also switches `deltaTime` back to
    // the frame's length, so callers must loop until they get it.
    inFixedStep = fixedTime + kFixedStep <= gameTime;
    if (inFixedStep) fixedTime += kFixedStep;
    return inFixedStep;
}

}  // namespace Kestrune::Time
