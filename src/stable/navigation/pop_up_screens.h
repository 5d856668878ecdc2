#pragma once

#include "engine/ui/slide.h"
#include "stable/menus/clicks.h"
#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

/// A screen off the main menu with one pop-up, which slides between two places.
class PopUpScreen : public MenuNavigation {
public:
    static constexpr float kFirstX = -318, kSecondX = 318;

    Ref<RectTransform> pop1;

    void GoMenu() { Leave("R7 Scene_Menu"); }

protected:
    void Show(bool second) {
        _showpop = second;
        SlideX(pop1, second ? kSecondX : kFirstX);
    }

    bool _showpop = false;
};

/// The tips, which start off the screen.
class Tips : public PopUpScreen {
public:
    /// Closes them when they are open.
    void GoPopOpen1() {
        Click2();
        if (_showpop) return GoPopClose1();
        Show(true);
    }
    void GoPopClose1() {
        Click2();
        Show(false);
    }
};

/// The score board and its two pages.
class LBoard : public PopUpScreen {
public:
    /// Goes back to the first page from the second.
    void GoPopSecond() { Show(!_showpop); }
    void GoPopFirst() { Show(false); }
};

}  // namespace Kestrune
