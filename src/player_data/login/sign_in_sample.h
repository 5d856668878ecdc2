#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "player_data/account/pfab_login_manager.h"

// A sample sign-in and registration screen, kept for developers. No button of the game leads to it.

namespace Kestrune {

class Button;
class InputField;
class Text;

/// Finds out how the player can sign in.
class PlayFabAuthenticationManager : public Component {
public:
    using LinkTypes = PFabLoginManager::LinkTypes;

    static inline Event<LinkTypes> OnPlatformCheckComplete, OnReturnPlayerCheckComplete;
    static inline std::string PlayFabId;

    /// Only the device's own identity can sign in without a form.
    static void LoginByLinkType(LinkTypes linkType);

    /// Reports a name and password as this platform's way in.
    void Start() override;
};

/// Signs in by the identity that was found, or asks for the login window when that takes a form.
class BackgroundPanel : public Component {
public:
    void OnPlatFormCheck(PFabLoginManager::LinkTypes linkType) { HandlePlayFabLoginTypes(linkType); }
    void OnReturnPlayerCheck(PFabLoginManager::LinkTypes linkType) { HandlePlayFabLoginTypes(linkType); }
    void HandlePlayFabLoginTypes(PFabLoginManager::LinkTypes linkType);

    void Awake() override;
    void OnDisable() override;

private:
    Routine ShowLoginScreen();
};

/// Shows one window of a list at a time.
class PlayFabDialogManager : public Component {
public:
    struct Window {
        std::string Key;
        Ref<Object> Container;
    };

    using WindowEvent = Event<const std::string&>;

    static inline WindowEvent WindowEvents;
    static void SendEvent(const std::string& key) { WindowEvents.Raise(key); }

    std::vector<Window> Windows;

    /// An unknown key hides all.
    void HandleWindowEvent(const std::string& key);

    void Awake() override;
};

/// The login and registration forms. Only the button that goes on without signing in does anything.
class LoginRegPanel : public Component {
public:
    Ref<InputField> LoginUsernameField, LoginPasswordField, RegUsernameField, RegEmailField, RegPasswordField;
    Ref<Text> LoginErrorText, RegErrorText;
    Ref<Button> LoginButton, RegButton;
    Ref<Button> LoginOffButton;  ///< Optional; shown only when there is a saved game.

    void LoginOff();
    void Login() {}
    void Register() {}
    void LoginRegisterSuccess(const std::string& playFabId);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

namespace PlayFabErrorHandler {

/// Logs the error with its details.
void HandlePlayFabError(const AccountError& error);

}  // namespace PlayFabErrorHandler
}  // namespace Kestrune
