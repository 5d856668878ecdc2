/*
 * Settles the purchase and sale of a horse in the local profile and explains refusals. The prices
 * come from the horse itself, and both trades end by saving the profile together with its horses.
 */
#include "player_data/profile/horse_trade.h"

#include "player_data/profile/profile_data.h"
#include "player_data/saturating.h"

namespace Kestrune {

std::string PriceText(int amount) {
    return "$ " + std::to_string(amount);
}

void TakeBoughtHorse(const HorsePtr& horse) {
    ProfileData& profile = ProfileData::instance();
    horse->needUpdate = false;
    profile.coins -= horse->coinsPrice;
    profile.gems -= horse->gemsPrice;
    profile.AddHorse(horse);
    horse->SetupAteAndGrooDates(profile.estimatedServerTime());
    profile.SaveLocal(true);
}

void ReleaseSoldHorse(const HorsePtr& horse) {
    ProfileData& profile = ProfileData::instance();
    // The half is rounded down, so a price of 501 gives back 250. The sum saturates, so that a
    // very large balance does not overflow.
    profile.coins = SaturatingSum(profile.coins, horse->coinsPrice / 2);
    profile.gems = SaturatingSum(profile.gems, horse->gemsPrice / 2);
    profile.RemoveHorse(horse);
    // Removal shifts the horses behind the sold one, so an old index could mean another horse or
    // lie past the end.
    profile.currentHorseIdx = 0;
    profile.SaveLocal(true);
}

const Message* PurchaseRefusal(int code) {
    switch (code) {
        case -1: return &MessageTable::MSG_NEEDMORECOINS;
        case -2: return &MessageTable::MSG_NEEDMOREGENS;
        case -7: return &MessageTable::MSG_MAXHORSES;
        default: return nullptr;
    }
}

Message SaleRefusal(int code) {
    return code == -1 ? MessageTable::MSG_HORSESMIN : MessageTable::MSG_GENERICERROR;
}

}  // namespace Kestrune
