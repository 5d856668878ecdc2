/*
 * Builds the scene in which the chosen horse is ridden over the farm. The landscape is laid first,
 * then the player's horse is set on it, and the camera and controls are tied to that horse.
 * Touches go from the buttons and joystick to the HorseFarmGamePlay component, which holds the
 * push and the jump; RideDetails and the pace bar read these back each frame for dust and display.
 * The horse selected in MatchManager is shared by the herd, which leaves it out, and the name
 * plate.
 */
#include "scenes/farm/free_ride_scene.h"

#include "competitions/free_ride/horse_farm_game_play.h"
#include "competitions/horse_anim_helper.h"
#include "competitions/jumping/match_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/farm/farm_landscape.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/riding/push_controls.h"
#include "scenes/riding/riding_controls.h"
#include "scenes/riding/riding_effects.h"
#include "world/controls/joystick.h"
#include "world/look/world_custom_char.h"
#include "world/motion/hoof_effects.h"
#include "world/motion/slope.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr Vec2 kStart{0, -180};  ///< On the south lane, looking up it to the yard.

/// What the ride leaves to its scene: the rider's own look, the space bar, the dust, and the lean to slopes and turns.
class RideDetails : public Component {
public:
    RideDetails(HorseFarmGamePlay& ride, Object& model, ParticleSystem& dust)
        : _ride(ride), _model(model), _dust(dust) {}

    // Looks the rider up by name under the model, so the riders must be there before this
    // component is added.
    void Awake() override {
        const bool female = WorldCustomChar::instance->GetCurrentGender() == int(EGender::female);
        WorldCustomChar::instance->BindModel(_model->Find(female ? "GirlFarm" : "BoyFarm"), false);
        _yaw = object().eulerAngles().y;
    }

    void Update() override {
        constexpr float kReach = 4, kSettleSeconds = 0.12f, kLeanSeconds = 0.3f;
        const float seconds = Time::deltaTime();
        _ride->SetJump();
        UpdateDust(_dust, _ride->isJumping() ? 0 : _ride->push() / _ride->pushMaximo);

        // Where no ground is found the target is level, and the line below eases the horse towards
        // it instead of snapping.
        const float slope = GroundPitch(object(), kReach, MaskOf(Layer::ground)).value_or(0);
        _pitch = LerpAngle(_pitch, slope, Damping(kSettleSeconds, seconds));
        SetPitch(_model, _pitch, object());

        // The exchange stores this frame's yaw as it hands back the last one, even if the return
        // below is taken. From 90 to 88 degrees in 0.02 seconds is 2 to the left, or 100 a second,
        // so the helpers get 30: the turn to be made in the next 0.3 seconds.
        const float yaw = object().eulerAngles().y, turnedLeft = DeltaAngle(yaw, std::exchange(_yaw, yaw));
        // With time stopped, the division below would be by zero.
        if (seconds == 0) return;
        for (HorseAnimHelper* helper : _model->GetAllInChildren<HorseAnimHelper>()) {
            helper->SetAngleFromWayPoint(turnedLeft / seconds * kLeanSeconds);
        }
    }

private:
    Ref<HorseFarmGamePlay> _ride;
    Ref<Object> _model;
    Ref<ParticleSystem> _dust;
    float _pitch = 0, _yaw = 0;
};

HorseFarmGamePlay& AddPlayersHorse(const Spot& start) {
    Object& horse = Object::Create("Horse").SetPosition(start.position).SetRotation(start.rotation());
    AddHorseBody(horse);
    auto& ride = horse.Add<HorseFarmGamePlay>();
    // As long in the air as the jump's clip is, and high enough for the farm's obstacles.
    ride.jumpSpeed = 21;
    // Under constant gravity, 2 * 21 / 42 is one second in the air and 21 * 21 / (2 * 42) a peak
    // of 5.25 units. Changing either number moves both results.
    ride.gravityJump = 42;
    ride.audioHorse = AddHoofSound(horse);
    ride.audioJump = horse.AddChild("TakeOff").Add<AudioSource>();
    ride.audioJump->clip = AudioClip::Load("take_off");

    Object& model = horse.AddChild("Model");
    Cast::AddMenuHorse(model, Cast::HorseUse::arena);
    Cast::AddMenuRiders(model);
    // Inactive figures count too, or a rider switched on later would have no helper to lean with.
    for (Animator* animator : model.GetAllInChildren<Animator>(Inactive::include)) {
        animator->object().Add<HorseAnimHelper>();
    }
    // Must come after the loop, which is what adds the helpers.
    ride.animHelper = model.Get<HorseAnimHelper>();
    horse.Add<RideDetails>(ride, model, AddHoofDust(horse));
    return ride;
}

// The index moves on only when a horse is placed, so leaving out the ridden one wastes no spot,
// and horses beyond the last spot are dropped.
void AddGrazingHorses(const FarmLayout& layout) {
    constexpr int kHerd = 5;
    for (std::size_t index = 0; const HorsePtr& record : HorsesOnShow(kHerd)) {
        if (record == MatchManager::instance().horsePlayerSelected || index == layout.standingSpots.size()) continue;
        const Spot& spot = layout.standingSpots[index++];
        Object& horse = Object::Create("Grazer").SetPosition(spot.position).SetRotation(spot.rotation());
        // The index has already moved on: the first horse has 1 and gets true, the second gets
        // false, so neighbours idle differently.
        AddLooseHorse(horse, *record).SetBool("idleAlt", index % 2 == 1);
        auto& body = horse.Add<BoxCollider>();
        body.center = {0, 4, 1};
        body.size = {3, 8, 10};
    }
}

void AddControls(HorseFarmGamePlay& ride) {
    Canvas& canvas = AddCanvas();
    AddRoundButton(canvas, "Call_Quit", "back", TopLeft(kMargin, 12, 84, 84))
        .onClick.Add(&ride, &HorseFarmGamePlay::Call_Quit);
    ride.variableJoystick = AddJoystick(canvas);
    ride.variableJoystick->object().name = "variableJoystick";
    ride.variableJoystick->axisOptions = AxisOptions::Horizontal;
    AddPushControls(
        canvas, &ride, [&ride](int step) { ride.SetPushTouch(step); }, [&ride] { ride.SetJumpTouch(); },
        BottomRight(64, 348, 116, 116));

    Image& plate = AddPanel(canvas, "Pace", TopRight(kMargin, kMargin, 340, 84), Kit::Surface::glass);
    AddIcon(plate, "Icon", "gallop", Left(12, 0, 64, 64));
    AddLabel(plate, "txtName", "", TopRight(18, 8, 236, 38), kStrong.In(kWhite).Left()).text =
        Text::Escape(MatchManager::instance().horsePlayerSelected->name);
    const Place track = BottomRight(18, 14, 236, 18);
    AddImage(plate, "Track", SpriteOf(Kit::Surface::bar), track, kCream.WithAlpha(0.45f));
    Image& bar = AddBar(plate, "imgPace", track, kGold);
    // Both captures refer to objects in the scene, so they still hold after this function returns;
    // a local value caught this way would not. The absolute value lets a negative push fill the
    // bar too.
    EachFrame(plate, [&] { bar.fillAmount = std::abs(ride.push()) / ride.pushMaximo; });
}

}  // namespace

void BuildFreeRideScene() {
    // Must come first, because the name plate reads the selected horse without asking whether
    // there is one.
    SupplyHorseAndRider();
    Camera::CreateMain();
    AddDetailControl(BuildFarmLandscape());
    AddFarmMusic();

    const FarmLayout& layout = FarmLayout::Get();
    HorseFarmGamePlay& ride = AddPlayersHorse({layout.terrain.At(kStart), 0});
    VirtualCamera& camera = AddHorseCamera(Object::Create("Cameras"));
    camera.follow = camera.lookAt = ride.object();
    AddGrazingHorses(layout);
    AddControls(ride);
}

}  // namespace Kestrune
