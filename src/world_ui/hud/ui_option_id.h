#pragma once

namespace Kestrune {

/// Names a canvas option, and what an option of a menu point does.
enum class EUIOptionId {
    none = 0,  ///< The menu over the preview horse.
    buy = 1,
    sell = 2,
    grooming = 3,
    feed = 4,
    equip = 5,
    stables = 6,
    profile = 7,  ///< The rider's look.
    rideHorse = 8,
    breeding = 9,
    office = 10,
    train = 11,
    options = 12,
    pets = 13,
};

}  // namespace Kestrune
