#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

/// Asks in the world's message box whether to buy a facility, and gives that facility; or says there why it cannot be
/// bought, and gives null. The question ends with `asker`.
WorldFacility* OfferFacility(const WorldFacilityData& data, EFacilityID id, const Tracked* asker,
                             std::function<void(bool confirmed)> answer);

/// Builds the facility, pays for it and saves both.
void PayForFacility(const WorldFacilityData& data, WorldFacility& facility);

}  // namespace Kestrune
