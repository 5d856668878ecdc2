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

/// Marks the chosen gender and colour, and paints the player's badge in that colour.
class ChoiceMarks : public Component {
public:
    Ref<Image> man, woman, badge;
    std::vector<Ref<Image>> ticks;

    void LateUpdate() override {
        const ProfileData& profile = ProfileData::instance();
        const bool female = profile.egender() == EGender::female;
        man->sprite = ButtonSprite(female ? Tone::cream : Tone::gold);
        woman->sprite = ButtonSprite(female ? Tone::gold : Tone::cream);
        const int colour = profile.color > 0 && profile.color < std::ssize(kColours) ? profile.color : 0;
        badge->color = kColours[colour];
        for (int i = 0; i < std::ssize(ticks); ++i) SetActive(ticks[i], i == colour);
    }
};

void AddTotals(Image& panel, UIMgr_Profile& office) {
    const Place first = TopLeft(24, 96, 412, 54);
    office.txtHorsesNum = AddTotal(panel, "txtHorsesNum", "menus.horses", "horse", first);
    office.txtHeld = AddTotal(panel, "txtHeld", "menus.eventsHeld", "rosette", first.Below(1, 6));
    office.txtWins = AddTotal(panel, "txtWins", "menus.wins", "cup_gold", first.Below(2, 6));
}

void AddChoices(Image& panel, UIMgr_Profile& office) {
    auto& marks = panel.object().Add<ChoiceMarks>();
    marks.badge = AddImage(panel, "Badge", SpriteOf(Surface::disc), TopLeft(24, 18, 66, 66));
    AddIcon(marks.badge, "Icon", "horse_mark", Fill(13));
    AddLabel(panel, "txtName", "", TopLeft(102, 24, 334, 54), kTitle.Left()).text =
        Text::Escape(ProfileData::instance().displayName);

    AddLabel(panel, "txtRider", "menus.rider", TopLeft(28, 286, 150, 64), kStrong.Left());
    const auto gender = [&](int number, std::string_view icon) {
        Button& button = AddIconButton(panel, fmt::format("SetJokeyGender_{}", number), icon,
                                       TopRight(24, 286, 142, 64).Beside(number - 2, 8));
        button.onClick.Add(&office, [&office, number] { office.SetJokeyGender(number); });
        return button.object().Get<Image>();
    };
    marks.man = gender(int(EGender::male), "male");
    marks.woman = gender(int(EGender::female), "female");

    AddLabel(panel, "txtColour", "menus.colour", TopLeft(28, 362, 112, 56), kStrong.Left());
    for (int i = 0; i < std::ssize(kColours); ++i) {
        Image& swatch = AddImage(panel, fmt::format("SetJokeyColor_{}", i), SpriteOf(Surface::disc),
                                 TopLeft(144, 362, 56, 56).Beside(i, 3), kColours[i]);
        swatch.object().Add<Button>().onClick.Add(&office, [&office, i] { office.SetJokeyColor(i); });
        marks.ticks.push_back(AddIcon(swatch, "Tick", "check", Fill(14)));
    }
}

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
    AddTotals(panel, office);
    AddChoices(panel, office);
    AddMainMenuEntry(panel, office);
}

}  // namespace Kestrune
