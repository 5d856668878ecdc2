/*
 * Keeps the catalogue of facilities, which of them are built, and the points they add up to.
 * Default reads the catalogue once; every WorldFacilityData on it then works on the same entries.
 * Load brings the built flags in from the preferences and Save writes them back, so Load has to
 * run before the flags or the bonus mean anything for a saved game.
 */
#include "stable/facilities/world_facility_data.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/storage/prefs.h"

namespace Kestrune {
namespace {

constexpr std::string_view kCataloguePath = "data/facilities.json";

WorldFacilitiesConfig LoadCatalogue() {
    const Json entries = Json::Load(kCataloguePath);
    WorldFacilitiesConfig config;
    for (const Json& entry : entries.items()) {
        config.facilitiesList.push_back({
            .id = EFacilityID(entry["id"].AsInt()),
            .name = Phrase::Read(entry["name"]),
            .price = entry["price"].AsInt(),
            .powerImprove = entry["power"].AsInt(),
            .staminaImprove = entry["stamina"].AsInt(),
            .focusImprove = entry["focus"].AsInt(),
            .levelRequirement = entry["level"].AsInt(),
        });
    }
    // Each id in kFacilityIds must have an entry, or loading fails here at once. Further entries
    // are let through, and of two with the same id GetFacility finds the first.
    for (EFacilityID id : kFacilityIds) {
        if (!WorldFacilityData(&config).GetFacility(id)) throw AssetError(kCataloguePath, "lacks a facility");
    }
    return config;
}

}  // namespace

std::string WorldFacility::key() const {
    // The number comes from the enum, so pool gives "wfacility_3"; renumbering EFacilityID would
    // detach the saved entries from their facilities.
    return "wfacility_" + std::to_string(int(id));
}

WorldFacilitiesConfig& WorldFacilitiesConfig::Default() {
    static WorldFacilitiesConfig config = LoadCatalogue();
    return config;
}

void WorldFacilityData::Load() {
    if (!_facilitiesConfig) return;
    for (WorldFacility& facility : _facilitiesConfig->facilitiesList) {
        if (Prefs::GetInt(facility.key()) == 1) facility.SetBuild(true);
    }
}

void WorldFacilityData::Save() const {
    if (!_facilitiesConfig) return;
    // Writes only the built ones, so an entry that already holds 1 is not reset for a facility
    // whose flag is down.
    for (const WorldFacility* facility : GetBuildedFacilities()) Prefs::SetInt(facility->key(), 1);
    Prefs::Save();
}

WorldFacility* WorldFacilityData::GetFacility(EFacilityID id) const {
    if (!_facilitiesConfig) return nullptr;
    std::vector<WorldFacility>& facilities = _facilitiesConfig->facilitiesList;
    const auto found = std::ranges::find(facilities, id, &WorldFacility::id);
    // The pointer leads into the catalogue's vector, and adding or removing entries there would
    // invalidate it.
    return found == facilities.end() ? nullptr : &*found;
}

std::vector<WorldFacility*> WorldFacilityData::GetBuildedFacilities() const {
    std::vector<WorldFacility*> built;
    if (!_facilitiesConfig) return built;
    for (WorldFacility& facility : _facilitiesConfig->facilitiesList) {
        if (facility.GetBuilded()) built.push_back(&facility);
    }
    return built;
}

FacilityBonus WorldFacilityData::GetBonus() const {
    FacilityBonus bonus;
    for (const WorldFacility* facility : GetBuildedFacilities()) {
        bonus.power += facility->powerImprove;
        bonus.stamina += facility->staminaImprove;
        bonus.focus += facility->focusImprove;
    }
    return bonus;
}

}  // namespace Kestrune
