#pragma once

#include "player_data/horse/horse.h"

namespace Kestrune::KestFab {

/// A foal born now, still with its mother's id, name and price. Its attributes lie near its parents' mean: good
/// genetics draw them toward the maximum, and chance away from it.
Horse DoBreed(const Horse& mare, const Horse& stallion);

/// Hands out an id above every id handed out before and every id that the player owns.
int GetNextBreedId();

}  // namespace Kestrune::KestFab
