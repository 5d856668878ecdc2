/*
 * Supplies the menus with shared pieces of two kinds: models for the world, dressed from horse
 * data and the player's profile, and canvas parts built on the kit. Many functions return what
 * they built, so that a scene can adjust it or bind a button. The farm and main menu buttons bring
 * a navigation component of their own and need no manager from the scene.
 */
#include "scenes/menus/menu_parts.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/menu_stage.h"
#include "stable/menus/menu_figures.h"
#include "stable/navigation/pop_up_screens.h"
#include "stable/navigation/single_exits.h"
#include "world/look/ui_util.h"

namespace Kestrune {

using namespace Kit;

Object& AddSpot(std::string name, Vec2 at, float yaw, Object* parent) {
    return Object::Create(std::move(name), parent).SetLocalPosition({at.x, 0, at.y}).SetLocalRotation(Euler(0, yaw, 0));
}

std::vector<HorsePtr> HorsesOnShow(int count) {
    const ProfileData& profile = ProfileData::instance();
    std::vector<HorsePtr> horses = profile.GetNotCalfHorses(true, true);
    // The partition is stable: the current horse comes to the front and the rest keep the
    // profile's order.
    std::ranges::stable_partition(horses, [&](const HorsePtr& horse) { return horse == profile.currentHorse; });
    for (const HorsePtr& horse : DefaultHorses::instance().horsesG2) {
        // Catalogue horses that the player already owns are skipped, so that none appears twice.
        if (!profile.GetHorse(horse->id)) horses.push_back(horse);
    }
    // Cuts off the surplus: with two horses of the player's own and a count of 4, the first two
    // unowned ones from the catalogue remain.
    horses.resize(count);
    return horses;
}

Animator& AddLooseHorse(Object& model, Horse& horse, Cast::HorseUse use) {
    Animator& animator = Cast::AddMenuHorse(model, use);
    UIUtil::SetupHorseDetail(&model, &horse);
    return animator;
}

void AddRiddenHorse(Object& model, Horse& horse) {
    SupplyRiderLook();
    // The horse gets a child of its own, while its items and the riders go on model itself. The
    // riders have to be there before SetRider, which is given both of them, found by name, and the
    // player's gender.
    AddLooseHorse(model.AddChild("Model"), horse, Cast::HorseUse::arena);
    UIUtil::SetupHorseItemsRoot(&model, &horse);
    Cast::AddMountedRiders(model, Cast::HorseUse::arena);
    SetRider(model.Find("Rider_Mounted"), model.Find("F_Rider_Mounted"), ProfileData::instance().gender);
}

ParticleSystem& AddFloatingIcons(Object& parent, std::string_view icon, Vec3 at) {
    auto& icons = parent.AddChild("FloatingIcons").SetLocalPosition(at).Add<ParticleSystem>();
    // These are starting values; a scene can change them on the system that is returned, as the
    // grooming screen does.
    icons.playOnAwake = true;
    icons.texture = Texture::Load(Icon(icon).path);
    icons.lifetime = 3;
    icons.area = {1.5f, 0, 1.5f};
    icons.velocity = {0, 1, 0};
    icons.scatter = 0.3f;
    icons.startSize = 0.7f;
    icons.endSize = 1.5f;
    icons.mostRoll = 20;
    return icons;
}

ScreenFrame AddFarmwardScreen(std::string_view titleKey, std::string homeName) {
    const ScreenFrame screen = AddScreen(titleKey, std::move(homeName));
    screen.back.object().Find("Icon")->Get<Image>()->sprite = Icon("home");
    return screen;
}

Canvas& AddPopUpScreen(std::string_view titleKey, PopUpScreen& navigation) {
    const ScreenFrame screen = AddScreen(titleKey, "GoMenu");
    screen.back.onClick.Add(&navigation, &PopUpScreen::GoMenu);
    AddExitAnimation(screen.canvas, navigation);
    AddFarmButton(screen.canvas);
    return screen.canvas;
}

Place BesideCorner() {
    // This is the corner button's place moved on by one, so Beside(-1) on the result leads back to
    // the corner.
    return TopLeft(kMargin, 12, 84, 84).Beside(1);
}

Button& AddFarmButton(Canvas& canvas, Place place) {
    // The holder carries the navigation and a distinct name, since the button inside is called
    // GoMenu here as well as in AddMainMenuButton.
    RectTransform& holder = AddGroup(canvas, "ToFarm", place);
    auto& navigation = holder.object().Add<UINav_Profile>();
    AddExitAnimation(canvas, navigation);
    Button& button = AddRoundButton(holder, "GoMenu", "home", Fill());
    button.onClick.Add(&navigation, &UINav_Profile::GoMenu);
    return button;
}

// The default place is the one that AddFarmButton uses too, so a canvas with both has to give one
// of them another.
Button& AddMainMenuButton(Canvas& canvas, Place place) {
    RectTransform& holder = AddGroup(canvas, "ToMainMenu", place);
    Button& button = AddRoundButton(holder, "GoMenu", "menu", Fill());
    button.onClick.Add(&holder.object().Add<UINav_AR1>(), &UINav_AR1::GoMenu);
    return button;
}

Button& AddMenuEntry(Parent parent, std::string name, const std::string& key, std::string_view icon, Place place,
                     Tone tone) {
    Button& button = AddButton(parent, std::move(name), key, place, tone);
    const bool light = tone == Tone::cream;
    // The caption is fetched before the note is added, so that the search can't return the note.
    Text& caption = *button.object().GetInChildren<Text>();
    caption.align = Align::left;
    // A left edge of 104 clears the picture, which ends at 90.
    Fill(104, 7, 12, 42).ApplyTo(caption.rectTransform());
    // The note's top follows the button's height: for 96 it lies at 50.
    AddLabel(button, "Note", key + "Note", Fill(104, place.size.y - 46, 12, 14),
             kSmall.Left().In(light ? kSoftInk : kWhite));
    AddIcon(button, "Icon", icon, Left(18, 2, 72, 72));
    return button;
}

Text& AddTotal(Parent parent, std::string name, std::string_view key, std::string_view icon, Place place) {
    Image& line = AddImage(parent, "Total", SpriteOf(Surface::well), place);
    AddIcon(line, "Icon", icon, Left(10, 0, 44, 44));
    AddLabel(line, "Label", key, Fill(66, 2, 130, 2), kBody.Left());
    // The figure starts empty for the caller to set. With its margin it takes 18 + 110 = 128 on
    // the right, and the label stops at 130.
    return AddLabel(line, std::move(name), "", Right(18, 0, 110, 44), kHeading.Right());
}

}  // namespace Kestrune
