#pragma once

namespace Kestrune {

/// The designers' attribute simulator.
void BuildSimulatorScene();

}  // namespace Kestrune
