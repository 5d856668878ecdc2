/*
 * Pitches a test cube to the ground between two probes, and logs the life events of a component as
 * the engine calls them.
 */
#include "world/dev/layout_trials.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "world/motion/slope.h"

namespace Kestrune {

void TesteAlign::TesteAngles() {
    const std::optional<float> pitch = PitchBetween(cubeB->position(), cubeF->position(), groundLayer);
    // The cube keeps its last pitch, and no angle is logged.
    if (!pitch) return;
    SetPitch(cubeCenter, *pitch);
    Log::Info(" angle {}", *pitch);
}

void TesteCicloVida::Awake() {
    Log::Info(" AWAKE ");
}

void TesteCicloVida::OnEnable() {
    Log::Info(" ENABLE ");
}

void TesteCicloVida::Start() {
    Log::Info(" START ");
}

void TesteCicloVida::OnDisable() {
    Log::Info(" DISABLE ");
}

}  // namespace Kestrune
