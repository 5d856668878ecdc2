/*
 * Picks the first positive bonus for the text; a zero or negative one is passed over, and an item
 * with none gives an empty text.
 */
#include "player_data/horse/horse_item.h"

#include <fmt/core.h>

namespace Kestrune {

std::string HorseItem::desc() const {
    if (mindfulnessImprove > 0) return fmt::format("+ {} of focus ", mindfulnessImprove);
    if (conditionImprove > 0) return fmt::format("+ {} of fitness ", conditionImprove);
    if (confidenceImprove > 0) return fmt::format("+ {} of morale ", confidenceImprove);
    return {};
}

}  // namespace Kestrune
