/*
 * Lays out the office, where the player sees totals and picks the rider's gender and colour, with
 * the rider and a dog standing in view. The builder creates one `UIMgr_Profile`, hands it the
 * models and labels it works on, and points the buttons at its methods. The choices are not pushed
 * to the widgets: small per-frame callbacks read `ProfileData` and repaint the badge, the gender
 * buttons and the ticks, so they follow the profile however it changes. The rider's look has to be
 * supplied before the riders are built.
 */
#include "player_data/profile/profile_data.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "stable/menus/ui_mgr_profile.h"
#include "stable/navigation/single_exits.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// Black, green, blue, red and brown, as `ProfileData::color` counts them.
constexpr Color kColours[] = {Color::Hex(0x33302e), Color::Hex(0x2f8447), Color::Hex(0x2f6cc0), Color::Hex(0xc23a30),
                              Color::Hex(0x8a5530)};

// Turns the stored number into a valid index of `kColours`: 3 stays 3, while -1 or 5 gives 0. The
// badge and the ticks both go through here, so they agree even when the stored number is out of
// range.
int ChosenColour() {
    const int colour = ProfileData::instance().color;
    return colour > 0 && colour < std::ssize(kColours) ? colour : 0;
}

// The rows are 54 high with gaps of 6, so they start at 96, 156 and 216 and end at 270, just above
// the gender buttons at 286.
void AddTotals(Image& panel, UIMgr_Profile& office) {
    const Place first = TopLeft(24, 96, 412, 54);
    office.txtHorsesNum = AddTotal(panel, "txtHorsesNum", "menus.horses", "horse", first);
    office.txtHeld = AddTotal(panel, "txtHeld", "menus.eventsHeld", "rosette", first.Below(1, 6));
    office.txtWins = AddTotal(panel, "txtWins", "menus.wins", "cup_gold", first.Below(2, 6));
}

void AddNamePlate(Image& panel) {
    Image& badge = AddImage(panel, "Badge", SpriteOf(Surface::disc), TopLeft(24, 18, 66, 66));
    AddIcon(badge, "Icon", "horse_mark", Fill(13));
    EachFrame(badge, [&badge] { badge.color = kColours[ChosenColour()]; });
    // The name is free text from the profile, so it is escaped to be shown as it stands rather
    // than read as markup.
    AddLabel(panel, "txtName", "", TopLeft(102, 24, 334, 54), kTitle.Left()).text =
        Text::Escape(ProfileData::instance().displayName);
}

void AddGenders(Image& panel, UIMgr_Profile& office) {
    AddLabel(panel, "txtRider", "menus.rider", TopLeft(28, 286, 110, 64), kStrong.Left());
    for (const bool female : {false, true}) {
        const int gender = int(female ? EGender::female : EGender::male);
        // `female` doubles as the column: 0 puts the first button at 144, and 1 puts the second at
        // 144 + 142 + 8 = 294.
        Button& button = AddIconButton(panel, fmt::format("SetJokeyGender_{}", gender), female ? "female" : "male",
                                       TopLeft(144, 286, 142, 64).Beside(female, 8));
        button.onClick.Add(&office, [&office, gender] { office.SetJokeyGender(gender); });
        EachFrame(button, [&face = *button.object().Get<Image>(), female] {
            // Both sides are compared as "is female", so exactly one of the two buttons is gold at
            // a time.
            const bool chosen = female == (ProfileData::instance().egender() == EGender::female);
            face.sprite = ButtonSprite(chosen ? Tone::gold : Tone::cream);
        });
    }
}

// Five discs of 56 with gaps of 3 run from 144 to 436, which lines their right edge up with that
// of the gender buttons.
void AddColours(Image& panel, UIMgr_Profile& office) {
    AddLabel(panel, "txtColour", "menus.colour", TopLeft(28, 362, 110, 56), kStrong.Left());
    for (int i = 0; i < std::ssize(kColours); ++i) {
        Image& swatch = AddImage(panel, fmt::format("SetJokeyColor_{}", i), SpriteOf(Surface::disc),
                                 TopLeft(144, 362, 56, 56).Beside(i, 3), kColours[i]);
        // `i` is captured by value, because the loop variable is gone by the time of the click.
        swatch.object().Add<Button>().onClick.Add(&office, [&office, i] { office.SetJokeyColor(i); });
        Image& tick = AddIcon(swatch, "Tick", "check", Fill(14));
        EachFrame(swatch, [&tick, i] { tick.SetEnabled(i == ChosenColour()); });
    }
}

// The order of the two handlers matters: were they swapped, the scene that closing asks for would
// come last and win over the main menu.
void AddMainMenuEntry(Image& panel, UIMgr_Profile& office) {
    RectTransform& holder = AddGroup(panel, "ToMainMenu", BottomBand(22, 96));
    Button& button = AddMenuEntry(holder, "GoMenu", "menus.mainMenu", "horseshoe", Sized(412, 96), Tone::green);
    // Closing saves the changes; of the two scenes asked for, the later one is loaded.
    button.onClick.Add(&office, &UIMgr_Profile::CloseProfile);
    button.onClick.Add(&holder.object().Add<UINav_AR1>(), &UINav_AR1::GoMenu);
}

}  // namespace

void BuildOfficeScene() {
    SupplyRiderLook();
    BuildOfficeBackdrop();
    AddMenuCamera({3.6f, 4.6f, 0}, {0, 0.2f, -15.5f});

    auto& office = Object::Create("UIMgr").Add<UIMgr_Profile>();
    Object& rider = AddSpot("Rider", {0, 0}, 162);
    Cast::AddRidersOnFoot(rider);
    // The two bodies are looked up by name, so this has to follow `AddRidersOnFoot`, and the
    // strings must match the names given there.
    office.rider = rider.Find("RiderMk8");
    office.f_rider = rider.Find("F_RiderMk8");
    Cast::BuildDog(AddSpot("Dog", {-3.4f, 1.6f}, 140), "collie");

    const ScreenFrame screen = AddFarmwardScreen("menus.office", "CloseProfile");
    screen.back.onClick.Add(&office, &UIMgr_Profile::CloseProfile);
    office.btnOptions = AddRoundButton(screen.canvas, "btnOptions", "gear", BesideCorner());
    const Wallet wallet = AddWallet(screen.canvas);
    office.txtCoins = wallet.coins;
    office.txtGems = wallet.gems;

    Image& panel = AddPanel(screen.canvas, "panelOffice", Right(kMargin, -44, 460, 560));
    AddNamePlate(panel);
    AddTotals(panel, office);
    AddGenders(panel, office);
    AddColours(panel, office);
    AddMainMenuEntry(panel, office);
}

}  // namespace Kestrune
