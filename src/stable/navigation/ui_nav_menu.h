#pragma once

#include "stable/navigation/menu_checks.h"
#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

/// The ways out of the main menu. None is taken while the message box waits.
class UINav_Menu : public MenuNavigation {
public:
    UINav_Menu() : MenuNavigation("UI_MenuOut", 0.95f) {}

    void GoProfile() { GoOnline("R7 Scene_Profile"); }
    void GoBoard() { GoOnline("R7 Scene_Market"); }
    /// To the tips.
    void GoPlus() { GoOnline("Scene_SelChar N"); }
    void GoBuy() { GoOnline("R7 Scene_Buy"); }
    void GoStable();
    void GoSelectH();
    void GoLogin();
    void GoWorkout();

    void Start() override;

private:
    bool MayLoad() const override;
    void GoOnline(std::string scene);

    MenuChecks _checks;
};

}  // namespace Kestrune
