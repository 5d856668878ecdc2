#pragma once

namespace Kestrune {

/// Builds "Farmpack3": the farm's landscape, and the chosen horse to ride over it.
void BuildFreeRideScene();

}  // namespace Kestrune
