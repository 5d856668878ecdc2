#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class InputField;
class RectTransform;
class Text;
class UINav_Login;

namespace KestFab {
struct PlayFabError;
}

/// The login screen: shows and edits the player's name, signs in, and leads into the game.
class PFabLoginUI : public Component {
public:
    /// Which button started the last sign-in.
    enum class LoginUsed { playNow, guestEnter, guestRegister, standard, register_, enterLinked, None = -1 };

    static inline Ref<PFabLoginUI> Instance;

    Ref<UINav_Login> navLogin;
    Ref<RectTransform> panelMask;                                       ///< Behind a pop-up.
    Ref<RectTransform> panelFirstLogin, panelLogin;                     ///< Pop-ups; the second edits the name.
    Ref<RectTransform> panelCreateAccount, panelLoginUlnk, panelEnter;  ///< Only ever hidden.
    Ref<RectTransform> panelGuest;
    Ref<Button> btnGuestRegister;  ///< Only ever hidden.
    Ref<Text> guestUserTxt;
    Ref<InputField> inputDisplayName;

    LoginUsed loginUsed = LoginUsed::playNow;
    bool isLogged = false;
    bool guestShowed = false, guestShowedLogged = false;

    /// Signs in with the device id, creating the account when there is none.
    void PlayNow_Click();
    /// Enters the game, signed in or not.
    void GuestEnter_Click();
    void GuestEdit_Click();
    /// Takes the typed name, or refuses it and leaves the pop-up open.
    void LoginStandard_Click();

    void ShowLogin(bool aCanClose);
    void HideLogin();
    void ShowFirstLogin();
    void ShowPanelGuest(bool aLogged);
    void ResetUI();
    void DisableAll();

    void OnLoginSuccess();
    void OnDeviceAccNotExist(const KestFab::PlayFabError& aError);

    // Without effect: the profile is kept on the device.
    void GetPlayerData() {}
    void GuestLogin_Click() {}
    void SetupUI() {}
    void OnEnterOffResponse(bool /*aOk*/) {}

    void Awake() override { Instance = this; }
    void Start() override { ShowSavedName(); }

private:
    void ShowSavedName();
    void ShowPopUp(RectTransform& popUp);

    bool _canCloseLogin = true;
};

}  // namespace Kestrune
