#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class Text;

/// The office: the player's totals and rider.
class UIMgr_Profile : public Component {
public:
    Ref<Object> rider, f_rider;
    Ref<Text> txtCoins, txtGems, txtHorsesNum, txtWins, txtHeld;
    Ref<Button> btnOptions;
    bool needUpdate = false;  ///< The gender or the colour was changed on this screen.

    void SetJokeyGender(int aGender);
    void SetJokeyColor(int aColor);
    /// Saves what was changed, and goes back to the farm.
    void CloseProfile();

    void Start() override;

private:
    void SetupPanel();
    void SetupJokey();
    void NoteChange();
    void SaveChanges();
};

}  // namespace Kestrune
