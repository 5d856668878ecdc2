#pragma once

#include <string>

#include "player_data/horse/horse.h"
#include "scenes/cast/horse_motion.h"
#include "scenes/kit/kit.h"

/// Pieces that the menus behind the office are put together from.
namespace Kestrune {

class Animator;
class ParticleSystem;
class PopUpScreen;

/// An empty object on level ground.
Object& AddSpot(std::string name, Vec2 at, float yaw, Object* parent = nullptr);

/// The player's grown horses, the current one first, and after them as many of the catalogue's as make up `count`.
std::vector<HorsePtr> HorsesOnShow(int count);
/// Builds `horse` on `model`, without tack.
Animator& AddLooseHorse(Object& model, Horse& horse, Cast::HorseUse use = Cast::HorseUse::display);
/// Builds `horse` on `model`, saddled and with the player on its back.
void AddRiddenHorse(Object& model, Horse& horse);
/// Small copies of an icon that drift up from `at` and fade.
ParticleSystem& AddFloatingIcons(Object& parent, std::string_view icon, Vec3 at);

/// A canvas with a title, and a house in the corner for the scene to bind to its way back to the farm.
Kit::ScreenFrame AddFarmwardScreen(std::string_view titleKey, std::string homeName);
/// A canvas with a title and the ways to the main menu and the farm.
Canvas& AddPopUpScreen(std::string_view titleKey, PopUpScreen& navigation);
/// The place of a second round button, beside the one in the corner.
Kit::Place BesideCorner();
/// Buttons that bring their own navigation: "ToFarm/GoMenu" and "ToMainMenu/GoMenu".
Button& AddFarmButton(Canvas& canvas, Kit::Place place = BesideCorner());
Button& AddMainMenuButton(Canvas& canvas, Kit::Place place = BesideCorner());

/// A wide button of a menu, best 96 high: a picture, a caption and, under it, the text of `key` + "Note".
Button& AddMenuEntry(Kit::Parent parent, std::string name, const std::string& key, std::string_view icon,
                     Kit::Place place, Kit::Tone tone = Kit::Tone::cream);
/// A sunken line that holds a picture, a label and the figure, which is returned.
Text& AddTotal(Kit::Parent parent, std::string name, std::string_view key, std::string_view icon, Kit::Place place);

}  // namespace Kestrune
