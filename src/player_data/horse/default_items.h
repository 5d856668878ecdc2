#pragma once

#include <vector>

#include "player_data/horse/horse_item.h"

namespace Kestrune {

/// The catalogue of saddles, ear nets and leg protection.
class DefaultItems {
public:
    static constexpr int LEGWRAP_ID = 1, LEGWRAP2_ID = 7, LEGWRAP3_ID = 8, LEGWRAP4_ID = 9;
    static constexpr int EARPLUG_ID = 2, EARPLUG2_ID = 10, EARPLUG3_ID = 11, EARPLUG4_ID = 12;
    static constexpr int SADDLE1_ID = 3, SADDLE2_ID = 4, SADDLE3_ID = 5;
    static constexpr int SADDLE4_ID = 13, SADDLE5_ID = 14, SADDLE6_ID = 15, SADDLE7_ID = 16;
    /// The saddle that every owned horse is given.
    static constexpr int SADDLE_PADRAO_ID = 6;

    static const DefaultItems& instance();

    const HorseItem* GetItem(int id) const;
    /// Any item of that type; with `nullChance`, none half of the time.
    const HorseItem* GetRandom(EItemType type, bool nullChance) const;

    const std::vector<HorseItem> items;

private:
    DefaultItems();
    DefaultItems(const DefaultItems&) = delete;
};

}  // namespace Kestrune
