#include "engine/graphics/virtual_camera.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/riding/riding_controls.h"
#include "world/cameras/camera_actions.h"
#include "world/effects/gizmos.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr float kShotSeconds = 4;

VirtualCamera& AddRiderCamera(Object& cameras) {
    auto& camera = cameras.AddChild("vCamRider").Add<VirtualCamera>();
    camera.followOffset = {1.5f, 9, -17};
    camera.lookOffset = {1.5f, 5.8f, 4};
    camera.followDamping = 0.1f;
    camera.heightDamping = 0.15f;
    camera.turnDamping = 0.25f;
    camera.blendSeconds = 0.9f;
    return camera;
}

/// A target at `from`, beside the end point that it glides to.
Object& AddGlide(Object& shot, std::string name, Vec3 from, Vec3 to) {
    Object& path = shot.AddChild(std::move(name));
    Object& target = path.AddChild("Target").SetPosition(from);
    path.AddChild("End").SetPosition(to);
    for (Object* point : path.children()) point->Add<PIGizmo>().lookat = path.name == "LookAt";
    return target;
}

VirtualCamera& AddShot(CameraActions& intro, const Viewpoint& from, const Viewpoint& to) {
    const std::size_t index = intro.cActions.size();
    Object& shot = intro.object().AddChild("Shot_" + std::to_string(index));
    auto& camera = shot.AddChild("vCam").Add<VirtualCamera>();
    camera.follow = AddGlide(shot, "Follow", from.position, to.position);
    camera.lookAt = AddGlide(shot, "LookAt", from.target, to.target);
    intro.cActions.push_back({camera, float(index) * kShotSeconds, kShotSeconds, kShotSeconds});
    return camera;
}

/// In over the south lane and down to the preview horse. The last shot stays on as the menu's camera.
void AddIntro(FarmScene& farm, Object& cameras) {
    const Spot& horse = farm.layout.previewHorse;
    const Viewpoint overYard{{0, 40, -70}, farm.layout.stable.position};
    const Viewpoint portrait{horse.position + Vec3(1, 5.4f, -20.5f), horse.position + Vec3(-1.2f, 4.7f, 0)};

    auto& intro = cameras.AddChild("Intro").Add<CameraActions>();
    AddShot(intro, {{30, 90, -330}, {0, 0, 0}}, overYard);
    VirtualCamera& last = AddShot(intro, overYard, portrait);
    last.fieldOfView = 42;
    farm.Option(EUIOptionId::none).vCam = last;
}

}  // namespace

VirtualCamera& AddHorseCamera(Object& cameras) {
    auto& camera = cameras.AddChild("vCamHorse").Add<VirtualCamera>();
    // Off to one side, to show the horse's flank and what lies behind the rider. The view stays parallel to the
    // horse, since "forward" on the stick means where the camera looks.
    camera.followOffset = {3.6f, 11, -21};
    camera.lookOffset = {3.6f, 6.4f, 6};
    camera.fieldOfView = 52;
    camera.followDamping = 0.07f;
    camera.heightDamping = 0.18f;
    camera.turnDamping = 0.26f;
    camera.blendSeconds = 0.8f;
    return camera;
}

VirtualCamera& AddFixedCamera(std::string name, const Viewpoint& view, Object* parent) {
    return Object::Create(std::move(name), parent).SetPosition(view.position).LookAt(view.target).Add<VirtualCamera>();
}

void AddFarmCameras(FarmScene& farm) {
    Object& cameras = Object::Create("Cameras");
    farm.world.vCamHorse = AddHorseCamera(cameras);
    farm.world.vCamRider = AddRiderCamera(cameras);
    farm.world.vCamFreeLook = AddFreeLookCamera(&cameras);
    AddIntro(farm, cameras);
}

}  // namespace Kestrune
