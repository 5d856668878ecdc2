#pragma once

#include <vector>

namespace Kestrune {

/// Every player has `free`; the others are bought.
enum class WOFacilityIds { free = 0, outdoor = 1, indoor = 2, treadmil = 3, Pool = 4 };

enum class WOLaborIds { none, pool, treadmill, cavalettis, longeing, workgrid, trails, single_jumps, rest };

/// A purchase on the workout screen. 1 to 4 are also the ids of the facilities bought.
enum class EActionWOBuy { none, buyOutdoor, buyInDoor, buyTreadmil, buyPool, buyCoach1, buyCoach2, buyCoach3 };

/// A place to train in. These are not the farm's own facilities, which `WorldFacility` describes.
struct WOFacility {
    WOFacilityIds id = WOFacilityIds::free;
    int coinsPrice = 0;
    int buildTime = 0;               ///< Seconds.
    std::vector<WOLaborIds> labors;  ///< Those that it allows.
};

/// One day's exercise, or the result of a plan. Gains are in percent.
struct WOLabor {
    WOLaborIds id = WOLaborIds::none;
    int healconsume = 0;  ///< The health that the day uses; a rest gives some back.
    int power = 0;
    int stamina = 0;
    int focus = 0;
    int fitness = 0;  ///< Of a result only, where it follows focus.

    bool operator==(const WOLabor&) const = default;
};

}  // namespace Kestrune
