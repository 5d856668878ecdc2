/*
 * Turns menu buttons into scene changes, some of them behind a check. Starting the menu clears
 * both match flags, so a kind of ride chosen in the stable does not carry over.
 */
#include "stable/navigation/ui_nav_menu.h"

#include "competitions/jumping/match_manager.h"
#include "player_data/messages/msg_manager.h"
#include "stable/menus/clicks.h"

namespace Kestrune {

void UINav_Menu::Start() {
    MatchManager& match = MatchManager::instance();
    match.goingTrain = match.goingToFarm = false;
}

bool UINav_Menu::MayLoad() const {
    // With no message manager present, nothing blocks.
    return !MsgManager::instance || !MsgManager::instance->IsWaiting();
}

void UINav_Menu::GoOnline(std::string scene) {
    Click2();
    // The message box is asked first, so the online check does not run while a message waits.
    if (MayLoad() && _checks.IsOnline()) Leave(std::move(scene));
}

void UINav_Menu::GoStable() {
    Click2();
    if (MayLoad()) Leave("R7 Scene_Stable");
}

void UINav_Menu::GoSelectH() {
    Click();
    if (MayLoad() && _checks.HasGrownHorse()) Leave("R7 Scene_SelectH");
}

void UINav_Menu::GoLogin() {
    Click2();
    Leave("R7 Scene_Login");
}

void UINav_Menu::GoWorkout() {
    Click2();
    if (_checks.HasGrownHorse()) Leave("R7 Scene_Management");
}

}  // namespace Kestrune
