#pragma once

#include <functional>

#include "scenes/farm/farm_scene.h"
#include "scenes/kit/kit.h"

/// Life on the farm: caring for the horses, the prompts on horses and buildings, the panels and the pets.
namespace Kestrune {

class TimedActionPanel;
class WorldActionPoint;
class WUI_PickHorse;

struct FarmActions {
    WorldActionPoint &feeding, &grooming, &washing, &events, &training;
};

/// Adds it all. The horse must not have been added yet, since each horse gets a prompt.
void AddFarmLife(FarmScene& farm);

FarmActions AddActionPoints(FarmScene& farm);
void AddMenuPoints(FarmScene& farm, const FarmActions& actions, WUI_PickHorse& picker);
void AddBuyPanel(FarmScene& farm);
void AddStablesPanel(FarmScene& farm, const FarmActions& actions);
void AddEquipPanel(FarmScene& farm);
void AddLookPanel(FarmScene& farm);
void AddFarmPets(FarmScene& farm);
void AddFarmTips(FarmScene& farm);

// What several of them are built from.

Object& AddPlace(Object& parent, std::string name, const Spot& spot);
/// Looks along the yaw `bearing` at what stands at `subject`, which it shows `aside` units left of the middle.
Viewpoint ViewBeside(Vec3 subject, float bearing, float distance, float height, float aside);
/// Gives a canvas option its canvas, its return button and its camera. A panel's component belongs elsewhere, since
/// the canvas is inactive for as long as another option is selected.
Kit::ScreenFrame AddOptionScreen(FarmScene& farm, EUIOptionId id, std::string_view titleKey, const Viewpoint& view,
                                 std::string backName = "btnReturn");
/// A hidden time bar at the foot of the screen, with the mark that `owner` shows when it is full.
RectTransform& AddActionPanel(TimedActionPanel& owner, Kit::Parent parent, std::string_view key, std::string_view icon);
/// Calls `changed` whenever the widget is shown or hidden.
void WatchShowing(Kit::Parent widget, std::function<void(bool shown)> changed);
/// Makes `root` a glowing ring on the ground, under a picture that floats at `height` and faces the camera.
void BuildBeacon(Object& root, std::string_view icon, float radius, float height);

}  // namespace Kestrune
