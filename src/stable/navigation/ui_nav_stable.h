#pragma once

#include "stable/navigation/menu_checks.h"
#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

/// The ways out of the stable's own menu.
class UINav_Stable : public MenuNavigation {
public:
    /// Back to the farm.
    void GoMenu();
    void GoHorses();
    void GoWorkout();
    void GoBreeding();
    /// To the main menu.
    void GoTraining() { Leave("R7 Scene_Menu"); }
    /// To choose a horse for the training course.
    void GoSelectH() { SelectHorse(false); }
    /// To choose a horse for the free ride.
    void GoSelectForFarm() { SelectHorse(true); }
    void GoAR();

private:
    void SelectHorse(bool forFreeRide);

    MenuChecks _checks;
};

}  // namespace Kestrune
