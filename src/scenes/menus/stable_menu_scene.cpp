/*
 * Builds the stable's menu: three loose horses and a dog in the background, and a panel of entries
 * in front. The panel has three wide rows above three tiles, and a click on any of them goes
 * straight to a method of `UINav_Stable`. That same navigation drives the canvas's fade, so the
 * widgets disappear on leaving while the stable behind them is not part of the fade.
 */
#include "engine/animation/animator.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/scenery/backdrop.h"
#include "stable/navigation/ui_nav_stable.h"

namespace Kestrune {
namespace {

using namespace Kit;

void AddResidents() {
    // Three horses are asked for because indexes 0 to 2 are read below without a check; another
    // resident needs a larger number here.
    const std::vector<HorsePtr> horses = HorsesOnShow(3);
    AddLooseHorse(AddSpot("Horse", {-3, -3}, 118), *horses[0]);
    AddLooseHorse(AddSpot("Horse", {-12.6f, 11}, 176), *horses[1]);
    AddLooseHorse(AddSpot("Horse", {0, 13.4f}, 160), *horses[2]).SetBool("idleAlt", true);

    Object& dog = AddSpot("Dog", {-7.6f, -5}, 120);
    Cast::BuildDog(dog, "retriever");
    // The animator is fetched from the dog's object, so this has to come after `BuildDog`.
    dog.Get<Animator>()->Play("dwn");
}

void AddEntries(Canvas& canvas, UINav_Stable& navigation) {
    Image& panel = AddPanel(canvas, "panelStable", Right(kMargin, -44, 460, 482));
    // Returns the button's click event, so that each call below can attach its own method. Rows of
    // 96 with gaps of 10 start at 20, 126 and 232, and the last ends at 328.
    const auto entry = [&](int row, const char* name, const char* key, const char* icon, Tone tone) -> Event<>& {
        return AddMenuEntry(panel, name, key, icon, Top(0, 20, 420, 96).Below(row, 10), tone).onClick;
    };
    entry(0, "GoHorses", "menus.myHorses", "horse", Tone::green).Add(&navigation, &UINav_Stable::GoHorses);
    entry(1, "GoBreeding", "menus.breeding", "foal", Tone::cream).Add(&navigation, &UINav_Stable::GoBreeding);
    entry(2, "GoSelectForFarm", "menus.freeRide", "gallop", Tone::cream)
        .Add(&navigation, &UINav_Stable::GoSelectForFarm);

    const auto tile = [&](int column, const char* name, const char* key, const char* icon) -> Event<>& {
        // Three tiles of 134 with gaps of 9 add up to 420, the width of the rows above. Their top
        // is at 482 - 20 - 124 = 338, which leaves the same gap of 10 below the last row.
        return AddTileButton(panel, name, key, icon, Bottom(0, 20, 134, 124).InRow(column, 3, 9)).onClick;
    };
    tile(0, "GoWorkout", "menus.workouts", "calendar").Add(&navigation, &UINav_Stable::GoWorkout);
    tile(1, "GoSelectH", "menus.training", "fence").Add(&navigation, &UINav_Stable::GoSelectH);
    tile(2, "GoAR", "menus.parade", "star").Add(&navigation, &UINav_Stable::GoAR);
}

}  // namespace

void BuildStableMenuScene() {
    BuildStableBackdrop();
    AddMenuCamera({2.2f, 5.8f, -2}, {0, 1, -22});
    AddResidents();

    auto& navigation = Object::Create("UIMgr").Add<UINav_Stable>();
    const ScreenFrame screen = AddFarmwardScreen("menus.stable", "GoMenu");
    // The fade is put on the canvas as a whole, so widgets added to it afterwards fade along with
    // the rest.
    AddExitAnimation(screen.canvas, navigation);
    screen.back.onClick.Add(&navigation, &UINav_Stable::GoMenu);
    AddRoundButton(screen.canvas, "GoTraining", "menu", BesideCorner())
        .onClick.Add(&navigation, &UINav_Stable::GoTraining);
    AddEntries(screen.canvas, navigation);
}

}  // namespace Kestrune
