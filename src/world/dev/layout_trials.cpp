#include "world/dev/layout_trials.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Kestrune {

void TesteAlign::TesteAngles() {
    const auto front = Physics::Raycast(cubeF->position(), kDown, kInfinity, groundLayer);
    const auto back = Physics::Raycast(cubeB->position(), kDown, kInfinity, groundLayer);
    if (!front || !back) return;

    const float pitch = EulerAngles(LookRotation(front->point - back->point)).x;
    cubeCenter->SetRotation(Euler(pitch, cubeCenter->eulerAngles().y, 0));
    Log::Info(" angle {}", pitch);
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
