#pragma once

#include "player_data/messages/message_table.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {

/// What to tell a player who cannot pay this price, coins before gems. Null when the wallet holds enough.
inline const Message* Shortfall(int coins, int gems) {
    const ProfileData& profile = ProfileData::instance();
    if (profile.coins < coins) return &MessageTable::MSG_NEEDMORECOINS;
    return profile.gems < gems ? &MessageTable::MSG_NEEDMOREGENS : nullptr;
}

}  // namespace Kestrune
