#pragma once

#include "stable/menus/clicks.h"
#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

/// The ways out of the horse selection and the event menu.
class UINav_SelectHorse : public MenuNavigation {
public:
    /// Back to the farm.
    void GoMenu() {
        Click();
        Leave("R7 Scene_LoadBar");
    }
    /// To the free ride.
    void GoFarm() { Leave("Farmpack3"); }
    void GoSelectEvent() { Leave("R7 Scene_SelectEvent"); }
};

}  // namespace Kestrune
