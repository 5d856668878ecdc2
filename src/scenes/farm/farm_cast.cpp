// The player's rider and horses.

#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "player_data/horse/default_horses.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/riding/riding_effects.h"
#include "world/controls/joystick.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/rider/world_rider_control.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

// Used for the rider's path and the horse's alike, so that both trails look the same and are
// redrawn at the same pace.
void SetUpTrail(WorldPath& trail) {
    trail.PathIndicatorPrefab = BuildTrailIndicator;
    trail.indicatorGap = 5;
    trail.redrawTme = 0.5f;
}

// Runs on the bare root from inside the template in AddFarmHorse. The control must be added before
// the trail is set up, since worldpath is reached through it.
void BuildHorse(Object& horse, Joystick* joystick) {
    AddHorseBody(horse);

    auto& control = horse.Add<WorldHorseControl>();
    control.animators.horseAnimator = Cast::AddWorldHorse(horse, Cast::HorseUse::farm);
    Cast::AddMountedRiders(horse);
    AddHoofDust(horse);
    AddHoofSound(horse);
    horse.AddChild("Pivot").SetLocalPosition({0, 6, 0.5f});

    control.joystick = joystick;
    control.speedAnimationCurve = Cast::HorseSpeedCurve();
    control.acceleration = 15;
    control.deAcceleration = 32;
    control.maxRotationFator = 75;
    control.minRotationFator = 30;
    // Keys are pairs of position and value: the curve starts at 0.8, peaks at 1.05 at 0.3 and
    // falls to 0.65 at 1.
    control.rotationAccCurve = {{0, 0.8f}, {0.3f, 1.05f}, {1, 0.65f}};
    SetUpTrail(*control.worldpath);
}

}  // namespace

void AddHorseBody(Object& horse) {
    horse.layer = Layer::ignoreRaycast;
    // Around the forehand, which is what meets a wall first.
    auto& body = horse.Add<CharacterController>();
    // With the centre at z 2.6, a radius of 2 reaches from 0.6 to 4.6 ahead of the root. A height
    // of 8 around y 4 puts the foot of the body on the ground.
    body.radius = 2;
    body.height = 8;
    body.center = {0, 4, 2.6f};
}

// The cameras must exist by now, since vCamRider is dereferenced at the end, and the joystick must
// be set because it is copied here.
void AddFarmRider(FarmScene& farm) {
    const Spot& start = farm.layout.playerStart;
    Object& rider = Object::Create("Rider").SetPosition(start.position).SetRotation(start.rotation());
    rider.layer = Layer::ignoreRaycast;
    auto& body = rider.Add<CharacterController>();
    body.radius = 1;
    body.height = 7;
    body.center = {0, 3.5f, 0};
    Cast::AddRidersOnFoot(rider);
    rider.AddChild("Pivot").SetLocalPosition({0, 5, 0});

    auto& control = rider.Add<WorldRiderControl>();
    control.joystick = farm.joystick;
    control.walkSpeed = Cast::kWalkSpeed;
    control.runSpeed = Cast::kRunSpeed;
    control.timeToStartRun = 0.6f;
    control.rotationFator = 70;
    SetUpTrail(control.worldpath);
    // The rider starts switched off, with everything already fitted, while the horse made by
    // AddFarmHorse stays on.
    rider.SetActive(false);

    farm.world.riderControl = control;
    farm.world.vCamRider->follow = farm.world.vCamRider->lookAt = rider;
}

void AddFarmHorse(FarmScene& farm) {
    // The template takes copies of the joystick and the fittings, so a fitting added to the farm
    // after this call doesn't reach the horse. Fittings run last and find the complete horse.
    Object& horse =
        Object::Instantiate("Horse", [joystick = farm.joystick, fittings = farm.horseFittings](Object& root) {
            BuildHorse(root, joystick);
            for (const Template& fit : fittings) fit(root);
        });
    horse.SetPosition(farm.layout.previewHorse.position).SetRotation(farm.layout.previewHorse.rotation());
    farm.world.horseControl = horse.Get<WorldHorseControl>();

    const std::vector<HorsePtr> owned = WorldUtil::GetAdultPlayerHorses();
    // A player without an adult horse is shown the first of the default horses. That list must not
    // be empty, as front() has no check.
    WUI_Util::SetupHorseDetail(&horse, (owned.empty() ? DefaultHorses::instance().horsesG2 : owned).front().get());
}

}  // namespace Kestrune
