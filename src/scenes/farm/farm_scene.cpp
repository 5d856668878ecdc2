/*
 * Puts the farm scene together from the layout, in an order in which later parts lean on earlier
 * ones. One `FarmScene` is passed through the build: it refers to the layout, the managers and the
 * rider, and gathers handles that later steps read. It is a local that ends with the build, so
 * callbacks that live on have to hold objects or copies and not the struct. Canvas options are
 * found by id in the hud's list and made on first request, which lets the menu and the panels fill
 * in the same option separately.
 */
#include "scenes/farm/farm_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/farm/farm_landscape.h"
#include "scenes/farm/farm_life.h"
#include "scenes/overlays/message_boxes.h"
#include "world/look/world_custom_char.h"
#include "world/manager/world_manager.h"
#include "world/routes/waypoint.h"
#include "world_ui/display/performance_adapter.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {

AudioSource& AddFarmMusic() {
    auto& music = Object::Create("Music").Add<AudioSource>();
    music.clip = AudioClip::Load("farm_music");
    music.loop = music.playOnEnable = true;
    music.volume = 0.5f;
    return music;
}

PerformanceAdapter& AddDetailControl(const LandscapeObjects& landscape) {
    auto& performance = Object::Create("Performance").Add<PerformanceAdapter>();
    performance.listToDisable = {landscape.highDetail};
    performance.listToDisableLow = {landscape.mediumDetail};
    return performance;
}

UICanvasOption& FarmScene::Option(EUIOptionId id) {
    const auto found = std::ranges::find(hud.canvasOptions, id, &UICanvasOption::canvasOptionId);
    // A new option has nothing but its id set. The reference points into the hud's list, so use it
    // before asking for another id, which may make the list grow.
    return found != hud.canvasOptions.end() ? *found : hud.canvasOptions.emplace_back(UICanvasOption{id});
}

void AddFarmWaypoints(FarmScene& farm) {
    Object& graph = Object::Create("Waypoints");
    for (Vec3 position : farm.layout.waypoints) {
        Object& point = graph.AddChild("Waypoint_" + std::to_string(farm.waypoints.size())).SetPosition(position);
        point.tag = Waypoint::kTag;
        // Pushed in the layout's order, because the links below name waypoints by index. All
        // points are made before any link, as a link may lead to a later one.
        farm.waypoints.push_back(point.Add<Waypoint>());
    }
    for (const auto& [from, to] : farm.layout.links) {
        // The layout lists a link once, so it is entered at both ends to be walked both ways.
        farm.waypoints[from]->AddNeighbor(*farm.waypoints[to]);
        farm.waypoints[to]->AddNeighbor(*farm.waypoints[from]);
    }
    for (const Spot& spot : farm.layout.standingSpots) {
        graph.AddChild("Fixedpoint").SetPosition(spot.position).SetRotation(spot.rotation()).tag = "Fixedpoint";
    }
}

void BuildFarmScene() {
    Camera::CreateMain();
    const LandscapeObjects landscape = BuildFarmLandscape();

    Object& managers = Object::Create("Managers");
    // The braces fill the first five members in order; the canvas, the layers, the joystick and
    // the lists start empty and are set by the steps below.
    FarmScene farm{FarmLayout::Get(), managers.Add<WorldManager>(), managers.Add<UICanvasManager>(),
                   AddDetailControl(landscape), Cast::AddRiderLook()};
    farm.riderLook.object().SetPosition(farm.layout.showRider.position).SetRotation(farm.layout.showRider.rotation());
    farm.hud.songAudio = AddFarmMusic();

    AddFarmWaypoints(farm);
    AddFarmHud(farm);
    AddFarmMenu(farm);
    AddFarmCameras(farm);
    AddFarmRider(farm);
    AddFarmStrollers(farm);
    AddFarmLife(farm);
    AddFarmHorse(farm);
    AddWorldMessageBox();
}

}  // namespace Kestrune
