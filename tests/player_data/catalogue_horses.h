#pragma once

#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"

namespace Kestrune::Testing {

/// A copy of a catalogue horse, which a test may change.
inline HorsePtr CatalogueHorse(int id) {
    return std::make_shared<Horse>(*DefaultHorses::instance().GetHorseById(std::to_string(id)));
}

inline const HorseItem* Item(int id) {
    return DefaultItems::instance().GetItem(id);
}

}  // namespace Kestrune::Testing
