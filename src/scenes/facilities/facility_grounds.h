#pragma once

#include "scenes/scenery/landscape.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

/// Where a facility lies in the training grounds. Each is composed to be seen from the south.
struct FacilitySite {
    static FacilitySite Of(EFacilityID id);

    Vec2 centre;
    float radius;  ///< Of the circle that the horse works on.
    Vec3 view;     ///< The camera's place, from the centre.
};

/// The two arenas, the pool and the mill in one landscape, with nothing solid but the ground.
LandscapeObjects BuildFacilityGrounds();

}  // namespace Kestrune
