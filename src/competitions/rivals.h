#pragma once

#include <string_view>
#include <vector>

#include "player_data/horse/horse.h"

/// Both kinds of competition take their rivals from the catalogue's own horse records.
namespace Kestrune::Rivals {

/// Any group but 1 is the cheaper one.
const std::vector<HorsePtr>& OfGroup(int group);
/// Up to `count` different horses of `pool`, other than `idOut`, in the order drawn.
std::vector<HorsePtr> Draw(std::vector<HorsePtr> pool, int count, std::string_view idOut);
/// A saddle, and half of the time each an ear net and leg protection. They stay on until the horse is bought.
void LendTack(Horse& rival);

}  // namespace Kestrune::Rivals
