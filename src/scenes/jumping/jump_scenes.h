#pragma once

namespace Kestrune {

/// The event menu, the three show grounds and the training ring.
void RegisterJumpScenes();

void BuildSelectEventScene();

}  // namespace Kestrune
