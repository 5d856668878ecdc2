#pragma once

#include "support/farm_player.h"

namespace Kestrune::Testing {

/// A player who knows the way from the farm's menu to the menus behind the office.
class MenuPlayer : public FarmPlayer {
public:
    using FarmPlayer::FarmPlayer;
    /// Begins in `scene`, as `--scene` does.
    explicit MenuPlayer(const std::string& scene, DriverOptions options = {})
        : FarmPlayer((options.game.scene = scene, options)) {
        WaitForScene(scene);
    }

    /// Taps a button and waits for the scene that it leads to.
    void Go(std::string_view button, std::string_view scene) {
        Tap(button);
        WaitForScene(scene);
    }

    void OpenOffice() {
        DismissTips();
        Go("option_office", "R7 Scene_Profile");
    }
    void OpenMainMenu() {
        OpenOffice();
        Go("ToMainMenu/GoMenu", "R7 Scene_Menu");
    }
    void OpenStable() {
        OpenMainMenu();
        Go("GoStable", "R7 Scene_Stable");
    }
};

}  // namespace Kestrune::Testing
