#pragma once

#include <string>
#include <vector>

#include "player_data/messages/scene_texts.h"

namespace Kestrune {

enum class EFacilityID { none = 0, arena1 = 1, arena2 = 2, pool = 3, mill = 4 };
inline constexpr EFacilityID kFacilityIds[] = {EFacilityID::arena1, EFacilityID::arena2, EFacilityID::pool,
                                               EFacilityID::mill};

/// A building of the farm, bought once, that adds points to the horses in competitions.
struct WorldFacility {
    /// The preference entry that holds 1 once the facility is built.
    std::string key() const;
    bool GetBuilded() const { return _builded; }
    void SetBuild(bool built) { _builded = built; }

    EFacilityID id = EFacilityID::none;
    Phrase name;
    int price = 0;  ///< Coins.
    int powerImprove = 0;
    int staminaImprove = 0;
    int focusImprove = 0;
    int levelRequirement = 0;
    bool _builded = false;
};

struct WorldFacilitiesConfig {
    /// The game's catalogue, from `data/facilities.json`. It lasts the whole run, and so do its built flags.
    static WorldFacilitiesConfig& Default();

    std::vector<WorldFacility> facilitiesList;
};

/// Points for a horse's impulse, stamina and computed mindfulness.
struct FacilityBonus {
    int power = 0;
    int stamina = 0;
    int focus = 0;
};

/// A view of a catalogue. The built flags live on the catalogue's entries, so all its views agree.
class WorldFacilityData {
public:
    /// Loads nothing. Without a catalogue there are no facilities.
    explicit WorldFacilityData(WorldFacilitiesConfig* config) : _facilitiesConfig(config) {}

    WorldFacilitiesConfig* facilitiesConfig() const { return _facilitiesConfig; }

    /// Marks the facilities that the preferences hold as built. It never clears a flag.
    void Load();
    void Save() const;

    WorldFacility* GetFacility(EFacilityID id) const;
    /// In catalogue order.
    std::vector<WorldFacility*> GetBuildedFacilities() const;
    /// The sum over the built facilities.
    FacilityBonus GetBonus() const;

private:
    WorldFacilitiesConfig* _facilitiesConfig;
};

}  // namespace Kestrune
