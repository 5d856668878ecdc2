/*
 * Builds the login screen over the title view, with music and the account manager. The canvas
 * carries a PFabLoginUI, whose fields the helpers fill with the widgets they make, and the buttons
 * for play, sign-in and names call back into it. A name is typed in a pop-up that EditName opens,
 * from the pencil or from the first-visit pop-up. When an authentication completes, the sign-in
 * button turns into a mark, and a guest who came through that button is asked for a name.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "player_data/account/pfab_login_manager.h"
#include "player_data/login/pfab_login_ui.h"
#include "player_data/messages/translator_manager.h"
#include "player_data/operator_settings.h"
#include "scenes/kit/kit.h"
#include "scenes/startup/startup_scenes.h"
#include "stable/navigation/ui_nav_login.h"

namespace Kestrune {
namespace {

using namespace Kit;
using EIdioma = TranslatorManager::EIdioma;

constexpr int kLongestName = 20;
constexpr float kMusicVolume = 0.5f;

/// Shows which of the language buttons is the chosen one.
class LanguageMark : public Component {
public:
    explicit LanguageMark(bool chinese) : _chinese(chinese) {}

    // Asks the translator every frame instead of listening for a change. While isChinese() is
    // true, the mark built with true turns gold and the one built with false turns cream.
    void LateUpdate() override {
        object().Get<Image>()->sprite =
            ButtonSprite(TranslatorManager::isChinese() == _chinese ? Tone::gold : Tone::cream);
    }

private:
    bool _chinese;
};

void AddLanguageButton(Canvas& canvas, EIdioma language, const char* ownName, Place place) {
    Button& button = AddButton(canvas, "Change_Click_" + std::to_string(int(language)), "", place, Tone::cream);
    // The name is set directly, without a text key, so each language is offered in its own words.
    button.object().GetInChildren<Text>()->text = ownName;
    button.object().Add<LanguageMark>(language == EIdioma::chines);
    auto* translator = canvas.object().Get<TranslatorManager>();
    button.onClick.Add(translator, [translator, language] { translator->Change_Click(language); });
}

void EditName(PFabLoginUI& screen) {
    // Closing only hides the pop-up, so it is put back below the screen to slide in again.
    screen.panelLogin->anchoredPosition.y = UINav_Login::kHiddenY;
    screen.GuestEdit_Click();
    // The focus comes last, because the field sits in a pop-up that is built inactive.
    screen.inputDisplayName->Focus();
}

/// Asks a guest for a name, unless the pop-up for that is open already.
void WelcomeNewAccount(PFabLoginUI& screen) {
    const bool named = PFabLoginManager::accountSaver().displayName() != AccountSaver::GUEST;
    if (named || screen.panelLogin->object().activeSelf()) return;
    screen.DisableAll();
    screen.ShowFirstLogin();
}

/// The account is no condition of playing, so its button keeps to a corner.
void AddSignIn(Canvas& canvas, PFabLoginUI& screen) {
    Button& button = AddButton(canvas, "PlayNow_Click", "startup.signIn", BottomRight(kMargin, kMargin, 190, 60));
    button.onClick.Add(&screen, &PFabLoginUI::PlayNow_Click);
    // With None, an authentication that completes before the button is used marks the button but
    // asks for no name.
    screen.loginUsed = PFabLoginUI::LoginUsed::None;
    Object& signedIn = AddGroup(button, "SignedIn", Fill(0, 0, 0, 5)).object();
    AddIcon(signedIn, "Icon", "done", Left(12, 0, 34, 34));
    AddLabel(signedIn, "txtSignedIn", "startup.signedIn", Fill(50, 0, 12, 0), kStrong.In(kWhite));
    signedIn.SetActive(false);
    // The captured references name objects of the canvas and not locals, so they still hold after
    // this function returns.
    PFabLoginManager::OnPlayFabAuthComplete.Add(&button, [&button, &signedIn, &screen] {
        // The mark doubles as the memory that a completion was handled, so a second one changes
        // nothing.
        if (signedIn.activeSelf()) return;
        if (screen.loginUsed == PFabLoginUI::LoginUsed::playNow) WelcomeNewAccount(screen);
        button.object().Find("Text")->SetActive(false);
        signedIn.SetActive(true);
    });
}

void AddGuestPanel(Parent column, PFabLoginUI& screen) {
    Image& panel = AddPanel(column, "panelGuest", Centre(0, -172, 420, 244));
    screen.panelGuest = panel.rectTransform();
    AddLabel(panel, "txtWelcome", "startup.welcome", TopLeft(32, 20, 280, 32), kSmall.Left());
    screen.guestUserTxt = AddLabel(panel, "guestUserTxt", "", TopLeft(32, 48, 290, 54), kHeading.Left());
    // The name is the player's own text, so tags in it are shown as typed.
    screen.guestUserTxt->richText = false;
    Button& play = AddButton(panel, "GuestEnter_Click", "startup.play", Bottom(0, 24, 364, 104), Tone::green);
    play.object().GetInChildren<Text>()->fontSize = kTitle.size;
    play.onClick.Add(&screen, &PFabLoginUI::GuestEnter_Click);
    AddRoundButton(panel, "GuestEdit_Click", "pencil", TopRight(28, 28, 64, 64)).onClick.Add(&screen, [&screen] {
        EditName(screen);
    });
}

// Leaves the pop-up inactive and below the screen, so that the caller can fill it before it is
// shown.
Image& AddPopUp(Canvas& canvas, std::string name, std::string_view titleKey, std::string_view hintKey) {
    Image& panel = AddPanel(canvas, std::move(name), Centre(0, UINav_Login::kHiddenY, 600, 340));
    AddRibbon(panel, "txtTitle", titleKey);
    AddLabel(panel, "txtHint", hintKey, TopBand(52, 64, 32));
    panel.object().SetActive(false);
    return panel;
}

// The mask is made before the two pop-ups, which places it ahead of them among the canvas's
// children. Both close buttons lead to the same HideLogin.
void AddPopUps(Canvas& canvas, PFabLoginUI& screen) {
    screen.panelMask = AddDimmer(canvas, "panelMask").rectTransform();
    SetActive(screen.panelMask, false);

    Image& name = AddPopUp(canvas, "panelLogin", "startup.yourName", "startup.nameHint");
    screen.panelLogin = name.rectTransform();
    InputField& input = AddInput(name, "inputDisplayName", "startup.namePlaceholder", Top(0, 126, 500, 72));
    input.characterLimit = kLongestName;
    // Editing can also end by leaving the field, so the name is saved only if an enter key went
    // down.
    input.onEndEdit.Add(&screen, [&screen](const std::string&) {
        if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) screen.LoginStandard_Click();
    });
    screen.inputDisplayName = input;
    AddButton(name, "LoginStandard_Click", "startup.save", Bottom(0, 28, 260, 84), Tone::green)
        .onClick.Add(&screen, &PFabLoginUI::LoginStandard_Click);
    AddCloseButton(name, "HideLogin").onClick.Add(&screen, &PFabLoginUI::HideLogin);

    Image& first = AddPopUp(canvas, "panelFirstLogin", "startup.firstVisit", "startup.firstVisitHint");
    screen.panelFirstLogin = first.rectTransform();
    AddButton(first, "GuestEdit_Click", "common.continue", Bottom(0, 28, 260, 84), Tone::green)
        .onClick.Add(&screen, [&screen] { EditName(screen); });
    AddCloseButton(first, "HideLogin").onClick.Add(&screen, &PFabLoginUI::HideLogin);
    AddIcon(first, "Icon", "horseshoe", Top(0, 122, 92, 92));
}

void AddMusic() {
    auto& music = Object::Create("Music").Add<AudioSource>();
    music.clip = AudioClip::Load("farm_music");
    music.volume = kMusicVolume;
    music.loop = music.playOnEnable = true;
}

}  // namespace

void BuildLoginScene() {
    BuildTitleView();
    AddMusic();
    Object::Create("PFabLoginManager").Add<PFabLoginManager>().TitleId = OperatorSettings::current().titleId;

    Canvas& canvas = AddCanvas();
    // Comes before the widgets, as the helpers below write into its fields.
    auto& screen = canvas.object().Add<PFabLoginUI>();
    screen.navLogin = canvas.object().Add<UINav_Login>();

    Place left = Sized(520, 720);
    // Equal anchors keep the width at 520 and tie the column to a point 23 percent across, which
    // is 294.4 on a canvas 1280 wide.
    left.anchorMin.x = left.anchorMax.x = 0.23f;
    RectTransform& column = AddGroup(canvas, "Title", left);
    AddIcon(column, "Logo", "ui/logo", Centre(0, 150, 520, 320));
    AddGuestPanel(column, screen);

    // The offset of 132 is the 120 of the Chinese button and a gap of 12.
    AddLanguageButton(canvas, EIdioma::orignal, "English", TopRight(kMargin + 132, kMargin, 150, 60));
    AddLanguageButton(canvas, EIdioma::chines, "中文", TopRight(kMargin, kMargin, 120, 60));
    AddSignIn(canvas, screen);
    AddPopUps(canvas, screen);
}

}  // namespace Kestrune
