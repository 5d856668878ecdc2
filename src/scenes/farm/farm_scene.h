#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "scenes/farm/farm_layout.h"
#include "world_ui/hud/ui_option_id.h"

namespace Kestrune {

class AudioSource;
class Canvas;
class Joystick;
class PerformanceAdapter;
class RectTransform;
class UICanvasManager;
class VirtualCamera;
class Waypoint;
class WorldCustomChar;
class WorldManager;
struct LandscapeObjects;
struct UICanvasOption;

/// The farm while it is being built: what its parts are wired to.
struct FarmScene {
    const FarmLayout& layout;
    WorldManager& world;
    UICanvasManager& hud;
    PerformanceAdapter& performance;
    WorldCustomChar& riderLook;  ///< Its object stands at the layout's `showRider`.

    Ref<Canvas> canvas;            ///< The heads-up display's. Panels are best on a canvas of their own, above it.
    Ref<RectTransform> liveLayer;  ///< The part of it that is shown on foot and on horseback.
    Ref<Joystick> joystick;
    std::vector<Ref<Waypoint>> waypoints;  ///< In the layout's order.
    /// Run on the preview horse and on every copy of it, after it is built.
    std::vector<Template> horseFittings;

    /// The canvas option of that id, which is made when it is first asked for. Those of the menu have activators.
    UICanvasOption& Option(EUIOptionId id);
};

/// Builds "Scena111".
void BuildFarmScene();

AudioSource& AddFarmMusic();
/// Sheds the landscape's decoration by the display settings and the frame rate.
PerformanceAdapter& AddDetailControl(const LandscapeObjects& landscape);

/// The character controller of a horse that is ridden over the farm.
void AddHorseBody(Object& horse);
/// The camera behind such a horse, as yet without targets.
VirtualCamera& AddHorseCamera(Object& cameras);
/// A camera that stands still. It is live once an option or a point raises its priority.
VirtualCamera& AddFixedCamera(std::string name, const Viewpoint& view, Object* parent = nullptr);

// The parts of the scene, in the order in which they are added.

void AddFarmWaypoints(FarmScene& farm);
void AddFarmHud(FarmScene& farm);
void AddFarmMenu(FarmScene& farm);
void AddFarmCameras(FarmScene& farm);
void AddFarmRider(FarmScene& farm);
void AddFarmStrollers(FarmScene& farm);
void AddFarmHorse(FarmScene& farm);

}  // namespace Kestrune
