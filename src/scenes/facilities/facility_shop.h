#pragma once

#include "scenes/kit/kit.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

/// The farm's panel of facilities, and at `opener` the button "btnFacilityShop", whose four pictures show what is
/// built.
void AddFacilityShop(Kit::Parent menu, Kit::Place opener);

/// "arena1", "arena2", "pool" or "mill".
std::string WordOf(EFacilityID id);
/// In colour, or as the plan of what is not built yet.
Sprite PictureOf(EFacilityID id, bool built);
/// A row of the points that a facility adds, each behind its attribute's icon; about 240 by 36.
void AddFacilityBonus(Kit::Parent parent, const WorldFacility& facility, Kit::Place place);

}  // namespace Kestrune
