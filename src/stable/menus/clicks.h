#pragma once

#include "player_data/sound/fsounds.h"

/// The two sounds of the menus' buttons.
namespace Kestrune {

inline void Click() {
    FSounds::instance().PlaySound(ESoundType::click);
}

inline void Click2() {
    FSounds::instance().PlaySound(ESoundType::click2);
}

}  // namespace Kestrune
