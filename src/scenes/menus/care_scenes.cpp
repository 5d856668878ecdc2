/*
 * Builds the screens that follow feeding and grooming: a backdrop, a camera, the horse's model at
 * the origin, and a canvas with the ways on. Each builder fills the fields of a manager component,
 * UIMgr_Feed or UIMgr_Groom, with the objects it has made. The canvas is shared and differs in its
 * title, its word and the Horse method that yields the percentage for the profile's current horse.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "player_data/profile/profile_data.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "stable/menus/horse_views.h"
#include "stable/navigation/single_exits.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// A title, the ways out, and a strip that gives the current horse's fitness or morale (`word`) after the care.
void AddCareScreen(std::string_view titleKey, const std::string& word, int (Horse::*figure)() const) {
    auto& navigation = Object::Create("UINav").Add<UINav_Groom>();
    Canvas& canvas = AddCanvas();
    AddExitAnimation(canvas, navigation);
    AddRibbon(canvas, "txtTitle", titleKey, Top(0, kMargin, 460, 72));
    // One step back from the place beside the corner is the corner itself.
    AddFarmButton(canvas, BesideCorner().Beside(-1));
    AddButton(canvas, "GoHorses", "common.continue", BottomRight(kMargin, kMargin, 260, 88), Tone::green)
        .onClick.Add(&navigation, &UINav_Groom::GoHorses);

    const HorsePtr& horse = ProfileData::instance().currentHorse;
    // Without a current horse the screen still has its title and buttons, just no strip.
    if (!horse) return;
    Image& strip = AddPanel(canvas, "panelHorse", BottomLeft(kMargin, kMargin, 600, 88));
    AddLabel(strip, "txtName", "", Left(26, 0, 230, 56), kHeading.Left()).text = Text::Escape(horse->name);
    // The word serves twice: "fitness" gives the label's key "common.fitness" and the icon
    // "fitness". The figure is read once, while the scene is built.
    AddTotal(strip, "txtFigure", "common." + word, word, Right(16, 0, 320, 58)).text =
        fmt::format("{} %", (*horse.*figure)());
}

}  // namespace

void BuildFeedingScene() {
    constexpr float kYaw = 74;
    // The backdrop takes the same yaw as the model, so that the feed station lies in front of the
    // horse; both must change together.
    BuildFeedingBackdrop(kYaw);
    AddMenuCamera({3.4f, 4.2f, 0}, {-1, 3, -22});

    Object& model = AddSpot("horseModel", {0, 0}, kYaw);
    Cast::AddMenuHorse(model).SetBool("Feed", true);
    Object::Create("UIMgr").Add<UIMgr_Feed>().horseModel = model;
    AddFloatingIcons(model, "heart", {1.8f, 6.6f, 2}).rate = 0.5f;
    AddCareScreen("menus.feeding", "fitness", &Horse::conditionCalc);
}

void BuildGroomingScene() {
    constexpr float kYaw = 232;
    BuildGroomingBackdrop(kYaw);
    AddMenuCamera({-1.2f, 4.2f, 0}, {2, 1.2f, -21});

    auto& grooming = Object::Create("UIMgr").Add<UIMgr_Groom>();
    Object& stand = AddSpot("horseModel", {0, 0}, kYaw);
    grooming.horseModel = stand;
    grooming.jokeyRoot = stand.AddChild("jokeyRoot");
    Cast::AddMenuHorse(stand.AddChild("Model"));
    Cast::AddMenuRiders(*grooming.jokeyRoot);
    // This has to follow both the horse and the riders, and it includes inactive objects so that a
    // hidden rider gets the flag too.
    for (Animator* animator : stand.GetAllInChildren<Animator>(Inactive::include)) animator->SetBool("Groom", true);

    ParticleSystem& shine = AddFloatingIcons(stand, "star", {-2, 4.2f, -1});
    // These values replace the defaults of AddFloatingIcons: the stars are smaller than its usual
    // icons and last 1.8 seconds instead of 3.
    shine.rate = 3;
    shine.area = {0, 1.2f, 3};
    shine.lifetime = 1.8f;
    shine.startSize = 0.6f;
    shine.endSize = 1.1f;
    AddCareScreen("menus.grooming", "morale", &Horse::confidenceCalc);
}

}  // namespace Kestrune
