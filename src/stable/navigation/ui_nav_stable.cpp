/*
 * Leads out of the stable, with a check of the horses before some exits. Both ways to the horse
 * selection go through SelectHorse, which leaves the kind of ride in the shared MatchManager.
 */
#include "stable/navigation/ui_nav_stable.h"

#include "competitions/jumping/match_manager.h"
#include "stable/menus/clicks.h"

namespace Kestrune {

void UINav_Stable::GoMenu() {
    Click();
    Leave("R7 Scene_LoadBar");
}

void UINav_Stable::GoHorses() {
    Click2();
    Leave("R7 Scene_Horses");
}

void UINav_Stable::GoWorkout() {
    Click2();
    if (_checks.HasGrownHorse()) Leave("R7 Scene_Management");
}

void UINav_Stable::GoBreeding() {
    Click2();
    if (_checks.HasRoom()) Leave("R7 Scene_Breed");
}

void UINav_Stable::GoAR() {
    Click2();
    Leave("R7 Scene_AR01");
}

void UINav_Stable::SelectHorse(bool forFreeRide) {
    Click2();
    if (!_checks.HasGrownHorse()) return;
    // Set only after the horse check, so a refused choice keeps both flags as they were;
    // afterwards exactly one is true.
    MatchManager::instance().goingToFarm = forFreeRide;
    MatchManager::instance().goingTrain = !forFreeRide;
    Leave("R7 Scene_SelectH");
}

}  // namespace Kestrune
