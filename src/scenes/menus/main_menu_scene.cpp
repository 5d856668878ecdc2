/*
 * Builds the main menu: the gate backdrop with its camera, four horses, and a canvas of entries
 * that call UINav_Menu. The first horse on show stands ridden in front, while the others circle
 * the paddock behind, each moved by its own PaddockRound at one shared turn rate. The manager
 * object comes before the canvas, as the buttons bind to its navigation component.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/extras.h"
#include "stable/menus/ui_mgr_menu.h"
#include "stable/navigation/ui_nav_menu.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Drives both the motion along the track and the animator's Speed, so that the gait keeps pace
// with the ground covered.
constexpr float kCanterSpeed = 27;

/// Carries a loose horse round the paddock behind the gate.
class PaddockRound : public Component {
public:
    PaddockRound(float radius, float degrees) : _radius(radius), _degrees(degrees) {}

    void Update() override {
        // The turn rate comes from the middle radius: 27 / 27 is 1 radian, about 57.3 degrees, a
        // second, or one round in 6.3 seconds. Horses at radius 25 and 29 share it, so their
        // spacing holds.
        _degrees += glm::degrees(kCanterSpeed / kGatePaddockRadius) * Time::deltaTime();
        const Vec2 at = kGatePaddock + _radius * Heading(_degrees);
        // A quarter turn from the direction of the radius faces the horse along the track.
        object().SetPosition({at.x, 0, at.y}).SetRotation(Euler(0, _degrees + 90, 0));
    }

private:
    float _radius, _degrees;
};

void AddHorses() {
    const std::vector<HorsePtr> horses = HorsesOnShow(4);
    AddRiddenHorse(AddSpot("RiddenHorse", {-2, 0}, 124), *horses[0]);
    for (int i = 1; i < std::ssize(horses); ++i) {
        Object& model = Object::Create("LooseHorse");
        Animator& animator = AddLooseHorse(model, *horses[i], Cast::HorseUse::farm);
        animator.SetFloat("Speed", kCanterSpeed / Cast::kHorseTopSpeed);
        animator.SetFloat("Rotation", 0.7f);
        // Playback speeds of 0.97, 1 and 1.03 keep the strides from falling into step.
        animator.speed = 0.94f + 0.03f * float(i);
        // Odd horses take the outer track at 29 and even ones the inner at 25. They start 27
        // degrees apart, at 183, 156 and 129.
        model.Add<PaddockRound>(kGatePaddockRadius + (i % 2 ? 2.f : -2.f), 210 - 27.f * float(i));
    }
}

void AddEntries(Canvas& canvas, UINav_Menu& navigation) {
    Image& panel = AddPanel(canvas, "panelMenu", Right(kMargin, -44, 460, 588));
    // Each call of entry takes the next row, so the order of the calls is the order on the panel.
    int row = 0;
    const auto entry = [&](const char* name, const char* key, const char* icon, void (UINav_Menu::*go)(), Tone tone) {
        AddMenuEntry(panel, name, key, icon, Top(0, 20, 420, 96).Below(row++, 10), tone).onClick.Add(&navigation, go);
    };
    entry("GoSelectH", "menus.compete", "cup_gold", &UINav_Menu::GoSelectH, Tone::green);
    entry("GoStable", "menus.stable", "barn", &UINav_Menu::GoStable, Tone::cream);
    entry("GoWorkout", "menus.workouts", "calendar", &UINav_Menu::GoWorkout, Tone::cream);
    entry("GoBuy", "menus.fair", "horse", &UINav_Menu::GoBuy, Tone::cream);

    // Three tiles of 134 with two gaps of 9 make 420, the width of the entries above.
    int column = 0;
    const auto tile = [&](const char* name, const char* key, const char* icon, void (UINav_Menu::*go)()) {
        AddTileButton(panel, name, key, icon, Bottom(0, 20, 134, 124).InRow(column++, 3, 9))
            .onClick.Add(&navigation, go);
    };
    tile("GoProfile", "menus.office", "rider", &UINav_Menu::GoProfile);
    tile("GoBoard", "menus.board", "rosette", &UINav_Menu::GoBoard);
    tile("GoPlus", "menus.tips", "bulb", &UINav_Menu::GoPlus);
}

}  // namespace

void BuildMainMenuScene() {
    BuildGateBackdrop();
    AddMenuCamera({3.6f, 6.4f, 0}, {0, 2.2f, -25});
    AddHorses();

    Object& manager = Object::Create("UIMgr");
    auto& navigation = manager.Add<UINav_Menu>();
    Canvas& canvas = AddCanvas();
    AddExitAnimation(canvas, navigation);
    AddRibbon(canvas, "txtTitle", "menus.mainMenu", Top(0, kMargin, 460, 72));
    AddFarmButton(canvas, BesideCorner().Beside(-1));
    AddRoundButton(canvas, "GoLogin", "exit", BesideCorner()).onClick.Add(&navigation, &UINav_Menu::GoLogin);
    manager.Add<UIMgr_Menu>().txtuser = AddCounter(canvas, "txtuser", "rider", TopRight(kMargin, kMargin + 4, 320, 52));
    AddEntries(canvas, navigation);
    AddSidePanels(canvas, BottomLeft(kMargin, kMargin, 72, 72));
}

}  // namespace Kestrune
