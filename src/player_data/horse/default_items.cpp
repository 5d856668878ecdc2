/*
 * Builds the item catalogue once, on the first call of instance(), and answers lookups by id or by
 * type. Both lookups return pointers into the items vector, which is const and belongs to a static
 * object, so they stay valid until the program ends and callers must not delete them.
 */
#include "player_data/horse/default_items.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Kestrune {

using enum EItemType;

DefaultItems::DefaultItems()
    : items{
          // id, name, type, morale, fitness, focus, coins, gems
          {LEGWRAP_ID, "Pad Wraps", LegProtection, 2, 0, 0, 200, 0},
          {EARPLUG_ID, "Basic Ear Net", earPlug, 0, 0, 2, 200, 0},
          {SADDLE_PADRAO_ID, "Basic Saddle", saddle, 0, 1, 0, 10, 0},
          {SADDLE1_ID, "Simple Saddle", saddle, 0, 2, 0, 20, 0},
          {SADDLE2_ID, "Master Saddle", saddle, 0, 4, 0, 100, 0},
          {SADDLE3_ID, "Superior Saddle", saddle, 0, 6, 0, 300, 0},
          {LEGWRAP2_ID, "Leg Protector", LegProtection, 4, 0, 0, 320, 0},
          {LEGWRAP3_ID, "Leg Guard", LegProtection, 6, 0, 0, 400, 2},
          {LEGWRAP4_ID, "Master Protector", LegProtection, 10, 0, 0, 600, 5},
          {EARPLUG2_ID, "Classic Ear Net", earPlug, 4, 0, 0, 320, 0},
          {EARPLUG3_ID, "Master Ear Net", earPlug, 10, 0, 0, 400, 2},
          {EARPLUG4_ID, "Superior Ear Net", earPlug, 10, 0, 0, 600, 5},
          {SADDLE4_ID, "Classic Saddle", saddle, 0, 8, 0, 400, 0},
          {SADDLE5_ID, "Crystal Saddle", saddle, 2, 8, 0, 600, 0},
          {SADDLE6_ID, "Royal Saddle", saddle, 4, 10, 0, 1200, 0},
          {SADDLE7_ID, "King's saddle", saddle, 4, 12, 0, 2000, 0},
      } {}

const DefaultItems& DefaultItems::instance() {
    static const DefaultItems catalogue;
    return catalogue;
}

// Searches by id because ids do not follow the table's order: the third row has id 6, not 3. An
// unknown id gives null.
const HorseItem* DefaultItems::GetItem(int id) const {
    const auto found = std::ranges::find(items, id, &HorseItem::id);
    return found == items.end() ? nullptr : &*found;
}

const HorseItem* DefaultItems::GetRandom(EItemType type, bool nullChance) const {
    // Range leaves out its upper bound, so this draws 1 to 10, and 1 to 5 mean no item.
    if (nullChance && Random::Range(1, 11) < 6) return nullptr;
    std::vector<const HorseItem*> candidates;
    for (const HorseItem& item : items) {
        if (item.itemType == type) candidates.push_back(&item);
    }
    // Each candidate is equally likely. A type without items gives null even when nullChance is
    // false.
    return candidates.empty() ? nullptr : candidates[std::size_t(Random::Range(0, int(candidates.size())))];
}

}  // namespace Kestrune
