#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

/// The places of the round buttons along the top edge, beside the level.
Kit::Place TopButton(int index);

/// Coins and gems in the upper right corner, which count along as they change.
void AddPlayerCounters(Kit::Parent parent);

}  // namespace Kestrune
