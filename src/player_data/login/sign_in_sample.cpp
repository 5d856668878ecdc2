/*
 * Links several sign-in panels through shared events instead of direct references.
 * PlayFabAuthenticationManager announces a platform check at its start, and BackgroundPanel
 * listens for it. A link type is then either handed to the device sign-in or leads, after a pause,
 * to the "Login" window key. PlayFabDialogManager answers window keys by showing one window and
 * hiding the others. LoginRegPanel connects the buttons and, after a success, stores the player id
 * and asks for the player's data.
 */
#include "player_data/login/sign_in_sample.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/backend/backend_components.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

using LinkTypes = PFabLoginManager::LinkTypes;

const char* NameOf(LinkTypes linkType) {
    constexpr const char* kNames[] = {"None",       "PlayFab", "Facebook", "Google", "Steam",
                                      "Kongregate", "Custom",  "Ios",      "Android"};
    // The names start at -1, so the index is the value plus one: -1 gives "None" and 0 gives
    // "PlayFab". The table must follow the order of LinkTypes, and a value outside -1 to 7 would
    // read past it.
    return kNames[int(linkType) + 1];
}

}  // namespace

void PlayFabAuthenticationManager::Start() {
    // Listeners have to be registered by now, which is why BackgroundPanel adds itself in Awake.
    OnPlatformCheckComplete.Raise(LinkTypes::PlayFab);
}

void PlayFabAuthenticationManager::LoginByLinkType(LinkTypes linkType) {
    // Android is the one type with a sign-in behind it. Without a login manager it ends in the
    // same warning as the other types.
    if (linkType == LinkTypes::Android && PFabLoginManager::Instance) {
        PFabLoginManager::Instance->LoginDeviceId();
    } else {
        Log::Warning("Signing in with {} is not available here", NameOf(linkType));
    }
}

void BackgroundPanel::Awake() {
    PlayFabAuthenticationManager::OnPlatformCheckComplete.Add(this, &BackgroundPanel::OnPlatFormCheck);
    PlayFabAuthenticationManager::OnReturnPlayerCheckComplete.Add(this, &BackgroundPanel::OnReturnPlayerCheck);
}

void BackgroundPanel::OnDisable() {
    PlayFabAuthenticationManager::OnPlatformCheckComplete.Remove(this);
    PlayFabAuthenticationManager::OnReturnPlayerCheckComplete.Remove(this);
}

void BackgroundPanel::HandlePlayFabLoginTypes(LinkTypes linkType) {
    Log::Info("{}", NameOf(linkType));
    // Custom and PlayFab need typed details and go on to the login window; the other types are
    // passed on directly.
    if (linkType != LinkTypes::Custom && linkType != LinkTypes::PlayFab) {
        return PlayFabAuthenticationManager::LoginByLinkType(linkType);
    }
    Log::Info("Send to Login Screen.");
    StartRoutine(ShowLoginScreen());
}

Routine BackgroundPanel::ShowLoginScreen() {
    // Suspends the routine for a second, while HandlePlayFabLoginTypes has already returned to its
    // caller.
    co_await Seconds{1};
    PlayFabDialogManager::SendEvent("Login");
}

void PlayFabDialogManager::Awake() {
    WindowEvents.Add(this, &PlayFabDialogManager::HandleWindowEvent);
}

void PlayFabDialogManager::HandleWindowEvent(const std::string& key) {
    // Hiding all windows first means that an unknown key leaves none open. When two windows share
    // a key, the first one is shown.
    for (const Window& window : Windows) SetActive(window.Container, false);
    const auto asked = std::ranges::find(Windows, key, &Window::Key);
    if (asked != Windows.end()) SetActive(asked->Container, true);
}

void LoginRegPanel::OnEnable() {
    // The off button may be absent and is tested wherever it is used. The other two are used
    // without a test, so they must be set before the panel is enabled.
    if (LoginOffButton) LoginOffButton->onClick.Add(this, &LoginRegPanel::LoginOff);
    LoginButton->onClick.Add(this, &LoginRegPanel::Login);
    RegButton->onClick.Add(this, &LoginRegPanel::Register);
}

void LoginRegPanel::Start() {
    // The way in without signing in is offered when ProfileData reports local data.
    SetActive(LoginOffButton, ProfileData::instance().LocalDataExisits());
}

void LoginRegPanel::OnDisable() {
    // Clear empties the whole listener list of these two buttons, while the off button below loses
    // just this panel's entry.
    LoginButton->onClick.Clear();
    RegButton->onClick.Clear();
    if (LoginOffButton) LoginOffButton->onClick.Remove(this);
}

void LoginRegPanel::LoginOff() {
    Scene::Load("R7 Scene_Menu");
}

void LoginRegPanel::LoginRegisterSuccess(const std::string& playFabId) {
    // Stored before the player's data is requested, since that call is given no id.
    PlayFabAuthenticationManager::PlayFabId = playFabId;
    // Hides the parent of each error text, so whatever surrounds the text disappears with it.
    SetActive(LoginErrorText->object().parent(), false);
    SetActive(RegErrorText->object().parent(), false);
    Log::Info("Login Successfully Go to your game.. (ID):{}", playFabId);
    // Without the script manager the sign-in still counts, but no player data is requested.
    if (PFabCloudScriptMgr::instance) PFabCloudScriptMgr::instance->ExecuteGetPlayerData();
}

void PlayFabErrorHandler::HandlePlayFabError(const AccountError& error) {
    Log::Info("{}", error.ErrorMessage);
    for (const auto& [key, texts] : error.ErrorDetails) {
        // One key can have several texts. "Email" with "empty" and "too short" logs "[Email,
        // empty; too short]" and then each text on a line of its own.
        Log::Info("ErrorDetail: [{}, {}]", key, fmt::join(texts, "; "));
        for (const std::string& text : texts) Log::Info("ErrorInfo: {}", text);
    }
}

}  // namespace Kestrune
