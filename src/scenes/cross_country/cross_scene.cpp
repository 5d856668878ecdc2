/*
 * Puts together the cross-country race from data/cross_country.json: the courses, the cameras, the
 * screens and the recipe for a race horse. AddCourse dresses a landscape, sets markers, fences and
 * gates on it and hands them to the race manager, whose lists of waypoints, fences and map roots
 * grow together, one entry for each course. The courses must exist before AddCameras, which aims
 * the overview from the first waypoint. No horse is built straight away: the manager is given a
 * function that fits one out on the object passed to it. On such a horse, JumpingLegs and HoofWake
 * then follow the jump and the water frame by frame.
 */
#include "scenes/cross_country/cross_scene.h"

#include "competitions/cross_country/course_markers.h"
#include "competitions/cross_country/cross_ui_result.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/cross_country/cross_landscapes.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/riding/riding_controls.h"
#include "scenes/riding/riding_effects.h"
#include "world/effects/gizmos.h"
#include "world/look/world_custom_char.h"
#include "world_ui/display/performance_adapter.h"

namespace Kestrune {
namespace {

constexpr float kTrackWidth = 2 * CrossCourse::kHalfWidth;
// As wide as the track, so a fence can't be passed without meeting its trigger. It reaches 4 above
// the ground.
constexpr Vec3 kFenceSize{kTrackWidth, 4, 2.8f};
// Gates also run from rail to rail, so a horse crosses them whatever line it takes.
constexpr Vec3 kGateSize{kTrackWidth, 40, 2};

/// The legs that knock a fence. They are out of its way for as long as the jump holds the horse in the air.
class JumpingLegs : public Component {
public:
    explicit JumpingLegs(Animator& horse) : _horse(horse) {}

    void LateUpdate() override {
        // The first two are shares of the jumping clip: at 0.5 the horse is flying, at 0.05 or 0.8
        // it is not. The leg box is 2 high, so a lift of 7 puts it between 7 and 9, clear of a
        // fence trigger that ends at 4 on level ground.
        constexpr float kTakeOff = 0.1f, kLanding = 0.74f, kLift = 7;
        const AnimatorStateInfo state = _horse->currentState();
        const bool flying =
            state.IsName("jumping") && state.normalizedTime > kTakeOff && state.normalizedTime < kLanding;
        object().SetLocalPosition({0, flying ? kLift : 0, 0});
    }

private:
    Ref<Animator> _horse;
};

/// Turns a horse's dust to spray in a ford, and leaves none behind it in the air.
class HoofWake : public Component {
public:
    // Remembers the dust's rate as it is now, to bring it back after a ford or a jump. The rate
    // must therefore be set before this component is added.
    HoofWake(ParticleSystem& dust, ParticleSystem& spray) : _dust(dust), _spray(spray), _dustRate(dust.rate) {}

    void Update() override {
        const bool wading = object().position().y < CrossCourse::kWaterLevel;
        // Setting the rate to 0 stops new dust but leaves the system playing, so the next line can
        // still ask whether the dust is on. The object must also carry a WorldHorseCross.
        _dust->rate = wading || object().Get<WorldHorseCross>()->isJumping() ? 0 : _dustRate;
        // Acts only when the spray disagrees with the water. On entering a ford it starts if the
        // dust is playing; on leaving, it stops.
        if (wading != _spray->isPlaying()) wading && _dust->isPlaying() ? _spray->Play() : _spray->Stop();
    }

private:
    Ref<ParticleSystem> _dust, _spray;
    float _dustRate;
};

// The spray is thrown up and forward from a low point near the front of the horse. With a rise of
// 10 and a gravity of 36, a drop is back at its starting height after 2 * 10 / 36 = 0.56 seconds,
// just about its lifetime.
ParticleSystem& AddSpray(Object& horse) {
    auto& spray = horse.AddChild("Spray").SetLocalPosition({0, 1.2f, 2}).Add<ParticleSystem>();
    spray.rate = 110;
    spray.lifetime = 0.55f;
    spray.area = {3, 0.3f, 6};
    spray.velocity = {0, 10, 42};
    spray.scatter = 6;
    spray.gravity = 36;
    spray.startSize = 1;
    spray.endSize = 2.6f;
    spray.color = Color::Hex(0xf2fbff, 0.75f);
    return spray;
}

void AddSound(Object& object, std::string_view clip) {
    object.Add<AudioSource>().clip = AudioClip::Load(std::string(clip));
}

BoxCollider& AddTrigger(Object& object, Vec3 size) {
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    // Raises the box by half its height, so that it stands on the object's origin instead of being
    // sunk halfway into the ground.
    box.center = {0, size.y / 2, 0};
    box.isTrigger = true;
    return box;
}

// The data uses plain names and CrossPace its own, so this is the one place where they are
// matched. Fields not set here keep the defaults of CrossPace.
CrossPace PaceOf(const Json& tuning) {
    CrossPace pace;
    pace.acceleration = tuning["acceleration"].AsFloat();
    pace._impactImpulseToSpeedMax = tuning["powerToTopSpeed"].AsFloat();
    pace._limitSpeedBasic = tuning["band"].AsFloat();
    pace._impactStaminaToLimitMin = tuning["staminaToBand"].AsFloat();
    pace._impactMindToLimitMax = tuning["focusToBandWidth"].AsFloat();
    pace._impactSpeedStamina = tuning["topSpeedFromStamina"].AsFloat();
    return pace;
}

void BuildRaceHorse(Object& horse, const CrossPace& pace, VirtualCamera* freeLook) {
    horse.layer = Layer::ignoreRaycast;
    // Slim enough for neighbours three units apart.
    auto& body = horse.Add<CharacterController>();
    body.radius = 1.4f;
    body.height = 8;
    body.center = {0, 4, 0};

    auto& control = horse.Add<WorldHorseCross>();
    Animator& animator = Cast::AddWorldHorse(horse, Cast::HorseUse::crossCountry);
    // Has to come before the loop below, which walks through the renderers of the horse's
    // children, hidden ones included, and would otherwise miss the riders.
    Cast::AddMountedRiders(horse, Cast::HorseUse::crossCountry);
    // There are four of them, and their small triangles cost a software renderer dear, so only one that passes close
    // by is drawn in full. From the camera behind the field, a step coarser looks the same.
    for (Renderer* part : horse.GetAllInChildren<Renderer>(Inactive::include)) part->lodDistances = {10, 56};
    ParticleSystem& dust = AddHoofDust(horse);
    dust.color = Color::Hex(0xf4e6c4, 0.42f);  // Pale enough to show against the earth ride.
    // Must follow AddHoofDust, since HoofWake takes its normal dust rate from the system when it
    // is created.
    horse.Add<HoofWake>(dust, AddSpray(horse));
    AddHoofSound(horse);
    AddSound(horse.AddChild("AudioFault"), "fault");
    horse.AddChild("Pivot").SetLocalPosition({0, 6, 0.5f});
    Object& legs = horse.AddChild("Salto");
    // A box of its own, apart from the body, so that JumpingLegs can lift it without moving the
    // horse. Left on the ground, it would touch each fence even during a good jump.
    AddTrigger(legs, {2, 2, 2}).moves = true;
    legs.Add<JumpingLegs>(animator);

    control.pace = pace;
    control._wpPadding = 6;
    control.animators.horseAnimator = animator;
    control.speedAnimationCurve = Cast::HorseSpeedCurve();
    control.rotationAccCurve = {{0, 0.9f}, {1, 0.75f}};
    // All horses built by the manager's function get the same free-look camera.
    control.vCamFreeLook = freeLook;
}

// Stands on the terrain and turns with the track, so the object's local x runs across the course.
// That is why the triggers carry the track width in x.
Object& AddStation(Object& parent, std::string name, const CrossCourse::Station& station, const Terrain& terrain) {
    return parent.AddChild(std::move(name)).SetPosition(terrain.At(station.at)).SetRotation(Euler(0, station.yaw, 0));
}

void AddMarkers(WorldHorseCrossMgr& race, Object& root, const CrossCourse& course, const Terrain& terrain) {
    // Adds this course's entry to the manager's list. The fences below do the same, so one index
    // finds both for a course.
    Object& points = *race.wayPointParents.emplace_back(root.AddChild("Waypoints"));
    points.Add<WayPointGizmo>();
    // Kept in the order of course.markers, because the sprint and the obstacles refer to markers
    // by index.
    std::vector<WorldHorseCrossWp*> markers;
    for (const CrossCourse::Station& station : course.markers) {
        markers.push_back(&AddStation(points, "Waypoint", station, terrain).Add<WorldHorseCrossWp>());
    }
    markers[course.sprintMarker]->isSprint = true;
    AddTrigger(markers[course.sprintMarker]->object(), kGateSize);

    Object& fences = *race.fencesParents.emplace_back(root.AddChild("Fences"));
    for (const CrossCourse::Obstacle& obstacle : course.obstacles) {
        // An obstacle takes two objects at one spot: the waypoint, flagged for the jump, and a
        // separate fence with the trigger and the fault.
        markers[obstacle.marker]->salto = true;
        auto& fence = AddStation(fences, "Fence", course.markers[obstacle.marker], terrain).Add<WorldHorseCrossWp>();
        fence.isObstacle = true;
        fence.obstacleBoxCollider = AddTrigger(fence.object(), kFenceSize);
        fence.object().Add<CrossFault>();
    }

    Object& finish = AddStation(root, "Finish", course.finish(), terrain);
    AddTrigger(finish, kGateSize);
    AddSound(finish, "applause");
    finish.Add<CrossFinishLine>();
    // Stands at the marker after the finish, so a course needs at least one marker beyond
    // finishMarker.
    Object& runOut = AddStation(root, "RunOut", course.markers[course.finishMarker + 1], terrain);
    AddTrigger(runOut, kGateSize);
    runOut.Add<CrossRunOut>();
}

void AddCourse(WorldHorseCrossMgr& race, PerformanceAdapter& performance, const CrossCourse& course) {
    // Numbers the landscapes from 1: with two roots already in the list, the next one gets 3.
    Landscape land(course.MakeTerrain(), race.mapRoots.size() + 1);
    DressCrossCourse(land, course);
    const LandscapeObjects objects = land.Finish();
    // The groups exist only once Finish has run. High and medium detail go to separate lists, so
    // the adapter can switch them off independently.
    performance.listToDisable.push_back(objects.highDetail);
    performance.listToDisableLow.push_back(objects.mediumDetail);

    objects.root->name = course.name;
    AddMarkers(race, *objects.root, course, land.terrain());
    // Only the first course starts active. This must come before the push_back below, or the list
    // would never be empty and all courses would stay hidden.
    objects.root->SetActive(race.mapRoots.empty());
    race.mapRoots.push_back(objects.root);
}

// Sets the framing but no target. A negative z in the offset puts the camera behind what it
// follows, and a blend of 0 seconds makes it cut instead of glide.
VirtualCamera& AddChaseCamera(std::string name, Vec3 offset, Vec3 look) {
    auto& camera = Object::Create(std::move(name)).Add<VirtualCamera>();
    camera.followOffset = offset;
    camera.lookOffset = look;
    camera.fieldOfView = 52;
    camera.followDamping = 0.05f;
    camera.heightDamping = 0.16f;
    camera.turnDamping = 0.3f;
    camera.blendSeconds = 0;
    return camera;
}

void AddCameras(WorldHorseCrossMgr& race) {
    constexpr int kOverviewPriority = 10;
    race.vCamLow = AddChaseCamera("vCamLow", {2.5f, 12, -24}, {1, 5.5f, 12});
    race.vCamHigh = AddChaseCamera("vCamHigh", {0, 19, -30}, {0, 3, 12});  // Just under the arches.

    // Until the first race it looks up the first course, from behind the brackets.
    race._vCam = AddChaseCamera("vCam", race.vCamLow->followOffset, race.vCamLow->lookOffset);
    // Of the three cameras here, only the overview is given a priority.
    race._vCam->priority = kOverviewPriority;
    const Object& start = *race.wayPointParents.front()->children().front();
    // Both points are in the frame of the first waypoint: the camera hangs 30 up and 30 ahead of
    // it, and looks at a spot 200 along the course and 20 to the left.
    race._vCam->object().SetPosition(start.TransformPoint({0, 30, 30})).LookAt(start.TransformPoint({-20, 16, 200}));
}

}  // namespace

void BuildCrossScene() {
    const Json data = Json::Load("data/cross_country.json");
    Camera::CreateMain();
    // An existing rider look is kept, and one is added only when there is none.
    if (!WorldCustomChar::instance) Cast::AddRiderLook();

    Object& managers = Object::Create("Managers");
    auto& race = managers.Add<WorldHorseCrossMgr>();
    race.facilitiesConfig = &WorldFacilitiesConfig::Default();
    auto& performance = managers.Add<PerformanceAdapter>();
    for (const Json& course : data["courses"].items()) AddCourse(race, performance, CrossCourse(course));
    AddCameras(race);
    // The pace and the camera are captured by value because the function outlives this one and its
    // data. The camera is created once, here, and not for each horse.
    race.raceHorse = [pace = PaceOf(data["pace"]), freeLook = Ref(AddFreeLookCamera())](Object& horse) {
        BuildRaceHorse(horse, pace, freeLook);
    };

    auto& results = managers.Add<CrossUIResult>();
    results._eventCoinsCost = data["cost"].AsInt();
    for (const Json& prize : data["prizes"].items()) results._eventCoinsPrizes.push_back(prize.AsInt());
    results.coinsBonus = data["bonus"].AsInt();

    Canvas& canvas = Kit::AddCanvas();
    AddCrossHud(canvas, race);
    AddCrossResults(canvas, results);
    // The bonus is passed as a plain number, so it has to be read from the data before this call.
    AddCrossBrackets(canvas, race, results.coinsBonus);
    AddWorldMessageBox();
}

}  // namespace Kestrune
