/*
 * Builds a sample sign-in scene with a login form and a registration form side by side, and a
 * button for playing offline. LoginRegPanel holds the fields and buttons, and their window stays
 * hidden until it is shown as the dialog "Login". Meanwhile a PFabLoginManager is created with the
 * operator's title, and the backend objects are added if there are none yet.
 */
#include "player_data/backend/backend_components.h"
#include "player_data/login/sign_in_sample.h"
#include "player_data/operator_settings.h"
#include "scenes/kit/kit.h"
#include "scenes/startup/startup_scenes.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Both forms take their rows from here, so the user fields and the ones below them stay level.
Place FieldPlace(int row) {
    return Top(0, 60, 380, 64).Below(row);
}

InputField& AddPassword(Image& form, std::string name, int row) {
    InputField& field = AddInput(form, std::move(name), "startup.password", FieldPlace(row));
    field.masked = true;
    return field;
}

// The line starts empty and lies 112 above the bottom of the form, just clear of the button, which
// reaches from 24 to 108.
Text& AddErrorLine(Image& form, std::string name) {
    return AddLabel(AddGroup(form, "Error", BottomBand(112, 30)), std::move(name), "", Fill(), kSmall.In(kRed));
}

void AddForms(Object& window) {
    auto& forms = window.Add<LoginRegPanel>();
    // With a width of 440 and centres at -240 and 240, the forms leave a gap of 40 between them.
    Image& login = AddPanel(window, "LoginForm", Centre(-240, 30, 440, 430));
    AddRibbon(login, "txtTitle", "startup.signIn", Top(0, -30, 320, 72));
    forms.LoginUsernameField = AddInput(login, "LoginUsernameField", "startup.user", FieldPlace(0));
    forms.LoginPasswordField = AddPassword(login, "LoginPasswordField", 1);
    forms.LoginErrorText = AddErrorLine(login, "LoginErrorText");
    forms.LoginButton = AddButton(login, "LoginButton", "startup.signIn", Bottom(0, 24, 260, 84));

    Image& registration = AddPanel(window, "RegisterForm", Centre(240, 30, 440, 430));
    AddRibbon(registration, "txtTitle", "startup.register", Top(0, -30, 320, 72));
    forms.RegUsernameField = AddInput(registration, "RegUsernameField", "startup.user", FieldPlace(0));
    forms.RegEmailField = AddInput(registration, "RegEmailField", "startup.email", FieldPlace(1));
    forms.RegPasswordField = AddPassword(registration, "RegPasswordField", 2);
    forms.RegErrorText = AddErrorLine(registration, "RegErrorText");
    forms.RegButton = AddButton(registration, "RegButton", "startup.register", Bottom(0, 24, 260, 84));

    AddLabel(window, "txtNote", "startup.sampleNote", Centre(0, -218, 900, 40), kStrong.Outlined());
    forms.LoginOffButton =
        AddButton(window, "LoginOffButton", "startup.playOffline", Centre(0, -290, 300, 84), Tone::green);
}

}  // namespace

void BuildSignInSampleScene() {
    BuildTitleView();
    Canvas& canvas = AddCanvas();
    Object& window = AddGroup(canvas, "LoginWindow").object();
    AddForms(window);
    // Hidden only after the forms are complete; the dialog manager gets the window by name on the
    // next line.
    window.SetActive(false);
    canvas.object().Add<PlayFabDialogManager>().Windows = {{"Login", window}};
    canvas.object().Add<BackgroundPanel>();
    canvas.object().Add<PlayFabAuthenticationManager>();

    // The device signs in behind the forms, and the log says why when it cannot.
    Object::Create("PFabLoginManager").Add<PFabLoginManager>().TitleId = OperatorSettings::current().titleId;
    PFabLoginManager::OnDeviceAccNotExist.Add(&canvas, PlayFabErrorHandler::HandlePlayFabError);
    // An instance that exists already is kept, so building this scene again does not add a second
    // backend.
    if (!PFabCloudScriptMgr::instance) {
        Object& backend = Object::Create("Backend");
        backend.Add<PFabCloudScriptMgr>();
        backend.Add<CSGetPlayerData>();
    }
}

}  // namespace Kestrune
