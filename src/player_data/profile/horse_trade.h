#pragma once

#include "player_data/horse/horse.h"
#include "player_data/messages/message_table.h"

/// What every screen that buys, breeds or sells a horse has in common.
namespace Kestrune {

/// "$ 500"
std::string PriceText(int amount);

/// Pays for the horse, stables it ready to be fed and groomed, and saves.
void TakeBoughtHorse(const HorsePtr& horse);
/// Gives the horse up for half its price, and saves.
void ReleaseSoldHorse(const HorsePtr& horse);

/// What to tell the player of the code that a purchase or a breeding was answered with. Null when it has no message.
const Message* PurchaseRefusal(int code);
Message SaleRefusal(int code);

}  // namespace Kestrune
