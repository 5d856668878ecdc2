#pragma once

#include "player_data/horse/horse_ring.h"

namespace Kestrune {

/// Where a parent comes from: the lists of `ParentsOf`, in their order.
enum ParentList { kOwnHorses, kGroup2, kGroup1 };

/// The player's grown horses of that gender, and after them the catalogue's others.
HorseRing ParentsOf(EGender gender);

struct BreedingPrice {
    /// Nothing without both parents. A parent of the player's own makes it cheaper.
    static BreedingPrice Of(const HorseRing& mares, const HorseRing& stallions);

    int coins = 0;
    int gems = 0;
};

}  // namespace Kestrune
