#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

/// Asks in the world's message box whether to buy a facility, or says there why it cannot be bought. On a yes the
/// facility is built and paid for, both are saved, and `bought` is called. The question ends with `asker`.
void OfferFacility(const WorldFacilityData& data, EFacilityID id, const Tracked* asker, std::function<void()> bought);

}  // namespace Kestrune
