#pragma once

#include <string_view>

#include "player_data/horse/horse.h"

namespace Kestrune {

/// Reads a horse from the preferences or the backup, and gives a catalogue horse its mane colour again.
///
/// It never throws. An unreadable data string gives null, and an unreadable items string a horse without items.
/// Either is logged, and both texts are kept under "unreadable_horsedata_" and "unreadable_horseitems_" with a
/// number, where later saves do not reach them.
HorsePtr ReadStoredHorse(std::string_view dataString, std::string_view itemsString);

}  // namespace Kestrune
