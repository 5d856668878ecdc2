/*
 * Runs the login screen by switching panels on and off. Most steps hide everything with DisableAll
 * and then open one panel, while pop-ups go through ShowPopUp, which adds the mask and starts the
 * movement. The displayed name comes from the account saver of PFabLoginManager, and
 * LoginStandard_Click writes a new one there. The result of a sign-in arrives through
 * OnLoginSuccess or OnDeviceAccNotExist, and both normally lead to the guest panel.
 */
#include "player_data/login/pfab_login_ui.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/account/pfab_login_manager.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/fsounds.h"
#include "stable/navigation/ui_nav_login.h"

namespace Kestrune {
namespace {

constexpr int kShortestName = 2;
constexpr Message kInvalidName{"Invalid display name", "名字无效"};

void Click() {
    FSounds::instance().PlaySound(ESoundType::click);
}

const std::string& SavedName() {
    return PFabLoginManager::accountSaver().displayName();
}

}  // namespace

void PFabLoginUI::PlayNow_Click() {
    // Set before the sign-in starts, because OnLoginSuccess reads it to choose what to show.
    loginUsed = LoginUsed::playNow;
    PFabLoginManager::Instance->LoginDeviceId();
    Click();
}

void PFabLoginUI::GuestEnter_Click() {
    Click();
    ProfileData::instance().modeoff = false;
    Scene::Load("R7 Scene_LoadData");
}

void PFabLoginUI::GuestEdit_Click() {
    DisableAll();
    // Passing true lets HideLogin close the pop-up again without a new name.
    ShowLogin(true);
    Click();
}

void PFabLoginUI::LoginStandard_Click() {
    if (!inputDisplayName) return;
    Click();
    // Trimmed before the length test, so one letter between spaces is refused as too short.
    const std::string name = Strings::Trim(inputDisplayName->text());
    // The guest name is refused in any letter case, because the saver uses it as the mark for a
    // player without a name of their own.
    if (Strings::Length(name) < kShortestName || Strings::Lower(name) == Strings::Lower(AccountSaver::GUEST)) {
        return MsgManager::instance->ShowMsg(kInvalidName());
    }
    PFabLoginManager::accountSaver().SetDisplayName(name);
    PFabLoginManager::accountSaver().Save();
    DisableAll();
    ShowPanelGuest(true);
    // When closing is not allowed this returns at once, and the two calls above have already
    // closed the pop-up. Otherwise it repeats them and plays the click.
    HideLogin();
}

void PFabLoginUI::ShowLogin(bool aCanClose) {
    _canCloseLogin = aCanClose;
    ShowPopUp(*panelLogin);
    // The guest name is shown as an empty field, so the player does not have to delete it before
    // typing.
    if (inputDisplayName) inputDisplayName->SetText(SavedName() == AccountSaver::GUEST ? "" : SavedName());
}

void PFabLoginUI::HideLogin() {
    // A pop-up opened with false stays until LoginStandard_Click accepts a name.
    if (!_canCloseLogin) return;
    DisableAll();
    ShowPanelGuest(true);
    Click();
}

void PFabLoginUI::ShowFirstLogin() {
    ShowPopUp(*panelFirstLogin);
}

void PFabLoginUI::ShowPopUp(RectTransform& popUp) {
    SetActive(panelMask, true);
    SetActive(&popUp, true);
    // GoPopFoodOut takes no argument, so the panel to move must be set first.
    navLogin->PopFood = popUp;
    navLogin->GoPopFoodOut();
}

void PFabLoginUI::ShowPanelGuest(bool aLogged) {
    // DisableAll hides the panel but leaves these two flags, so they tell that it was shown, not
    // that it is visible now.
    guestShowed = true;
    guestShowedLogged = aLogged;
    SetActive(panelGuest, true);
    // Written again at each showing, since the name may have changed after Start.
    ShowSavedName();
    SetActive(btnGuestRegister, false);
}

void PFabLoginUI::ShowSavedName() {
    if (guestUserTxt) guestUserTxt->text = SavedName();
}

void PFabLoginUI::ResetUI() {
    if (navLogin) navLogin->GoPopFoodIn();
}

void PFabLoginUI::DisableAll() {
    for (RectTransform* panel :
         {panelMask, panelFirstLogin, panelLogin, panelCreateAccount, panelGuest, panelLoginUlnk, panelEnter}) {
        SetActive(panel, false);
    }
}

void PFabLoginUI::OnLoginSuccess() {
    isLogged = true;
    DisableAll();
    // A sign-in marked as guestEnter leaves all panels hidden.
    if (loginUsed != LoginUsed::guestEnter) ShowPanelGuest(true);
}

void PFabLoginUI::OnDeviceAccNotExist(const KestFab::PlayFabError& /*aError*/) {
    DisableAll();
    // Opens the same panel as a successful sign-in, but with guestShowedLogged false, and isLogged
    // stays as it was.
    ShowPanelGuest(false);
}

}  // namespace Kestrune
