#pragma once

#include "engine/scene/scene.h"
#include "stable/menus/clicks.h"
#include "stable/navigation/menu_navigation.h"

/// The navigation components that lead one way only.
namespace Kestrune {

/// From feeding or grooming back to the horses.
class UINav_Groom : public MenuNavigation {
public:
    void GoHorses() {
        Click();
        Leave("R7 Scene_Horses");
    }
};

/// Back to the farm.
class UINav_Profile : public MenuNavigation {
public:
    void GoMenu() { Leave("R7 Scene_LoadBar"); }
};

/// To the main menu, at once.
class UINav_AR1 : public Component {
public:
    void GoMenu() {
        Click();
        Scene::Load("R7 Scene_Menu");
    }
};

}  // namespace Kestrune
