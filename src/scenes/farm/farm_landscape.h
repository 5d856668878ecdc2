#pragma once

#include "scenes/scenery/landscape.h"

namespace Kestrune {

/// Builds everything on the farm that stands still, to the plan of `FarmLayout`, with its colliders and daylight.
/// Paddock fences and obstacles are tagged "fence"; buildings are on `Layer::walls`.
LandscapeObjects BuildFarmLandscape();

}  // namespace Kestrune
