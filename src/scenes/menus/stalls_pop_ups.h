#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

class UIMgr_Items;
class UINav_StableHorses;

/// The three tack drawers with the buttons that open them, the switch that shows the tack, and the shop.
void AddTackRoom(Canvas& canvas, UIMgr_Items& items, UINav_StableHorses& navigation);
/// The three rations.
void AddRations(Canvas& canvas, UIMgr_Items& items, UINav_StableHorses& navigation);

}  // namespace Kestrune
