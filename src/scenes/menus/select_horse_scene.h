#pragma once

namespace Kestrune {

/// The choice of a horse to compete or train with; the breeding screen shares the scene.
void BuildSelectHorseScene();

}  // namespace Kestrune
