#pragma once

#include "player_data/sound/fsounds.h"
#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

/// The ways out of the horse selection and the event menu.
class UINav_SelectHorse : public MenuNavigation {
public:
    /// Back to the farm.
    void GoMenu() {
        FSounds::instance().PlaySound(ESoundType::click);
        Leave("R7 Scene_LoadBar");
    }
    /// To the free ride.
    void GoFarm() { Leave("Farmpack3"); }
    void GoSelectEvent() { Leave("R7 Scene_SelectEvent"); }
};

}  // namespace Kestrune
