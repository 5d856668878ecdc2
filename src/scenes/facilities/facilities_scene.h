#pragma once

namespace Kestrune {

/// Builds "Scn_Fac".
void BuildFacilitiesScene();

}  // namespace Kestrune
