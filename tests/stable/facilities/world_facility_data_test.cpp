/*
 * Checks that the built flags of the facilities are shared between WorldFacilityData objects,
 * saved, and added up to a bonus. Two objects take the same configuration, and what one builds and
 * loads must be seen through the other.
 */
#include "stable/facilities/world_facility_data.h"

#include "engine/storage/prefs.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(WorldFacilityData, BuiltFlagsAreSharedSavedAndSummed) {
    Prefs::SetInt("wfacility_4", 1);
    Prefs::SetInt("wfacility_1", 2);
    WorldFacilityData shop(&WorldFacilitiesConfig::Default());
    const WorldFacilityData race(&WorldFacilitiesConfig::Default());
    WorldFacility* arena = shop.GetFacility(EFacilityID::arena2);
    WorldFacility* mill = shop.GetFacility(EFacilityID::mill);
    arena->SetBuild(true);
    // The flag just set must outlive the load, so that the save writes it.
    shop.Load();
    shop.Save();

    EXPECT_EQ(Prefs::GetInt("wfacility_2"), 1);
    // The saved 2 of "wfacility_1" does not count as built, only a 1 does.
    EXPECT_THAT(race.GetBuildedFacilities(), testing::ElementsAre(arena, mill));
    EXPECT_THAT(race.GetBonus(), testing::FieldsAre(arena->powerImprove + mill->powerImprove,
                                                    arena->staminaImprove + mill->staminaImprove,
                                                    arena->focusImprove + mill->focusImprove));

    // Without a configuration there are no facilities, and the bonus is zero.
    WorldFacilityData without(nullptr);
    without.Load();
    EXPECT_EQ(without.GetFacility(EFacilityID::mill), nullptr);
    EXPECT_THAT(without.GetBonus(), testing::FieldsAre(0, 0, 0));
}

}  // namespace
}  // namespace Kestrune
