/*
 * Makes a horse turn when it is tapped and slow down again when the taps stop. A tap sets only
 * targets and a time; the speed moves towards its target frame by frame, and the targets fall back
 * once `timeToReset` has passed. That speed drives the animators, the effects and the manager's
 * bar. `SetHorse` has to come first, as taps and bar both need the manager it stores.
 */
#include "stable/facilities/horse_interactive.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "player_data/gender.h"
#include "stable/facilities/horse_interac_mgr.h"
#include "world/look/world_custom_char.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kStraight = HorseAnimators::kStraight;
constexpr const char* kFemaleRider = "Rider/F_RiderMk8";
constexpr const char* kLeadRope = "LeadRope";
constexpr const char* kRopeHand = "hand_r";  ///< The joint of either rider model that leads a horse.

}  // namespace

void HorseInteractive::SetHorse(HorseInteracMgr& aMgr, HorsePtr aHorse, bool aRefreshDetail) {
    _interactiveMgr = aMgr;
    _horse = std::move(aHorse);
    if (aRefreshDetail) WUI_Util::SetupHorseDetail(horseRoot, _horse.get());
    SetRider();
    StandStill();
}

// Hides the rider model of the other gender, then binds the player's look and the rider animator
// to the one that stays. If that model is missing, the earlier animator is kept.
void HorseInteractive::SetRider() {
    if (!horseRoot || !WorldCustomChar::instance) return;
    const bool female = WorldCustomChar::instance->GetCurrentGender() == int(EGender::female);
    Object* man = horseRoot->Find("Rider/RiderMk8");
    Object* woman = horseRoot->Find(kFemaleRider);
    SetActive(female ? man : woman, false);
    if (female) SetupRopeToFemale();
    _modelRiderMounted = female ? woman : man;
    if (!_modelRiderMounted) return;
    SetRiderMountedActive(true);
    animators.riderAnimator = _modelRiderMounted->Get<Animator>();
    WorldCustomChar::instance->BindModel(_modelRiderMounted, false);
}

// Hangs the lead rope on the woman's hand. If either the rope or the hand is not found, the rope
// stays where it is.
void HorseInteractive::SetupRopeToFemale() {
    if (!horseRoot) return;
    Object* rope = horseRoot->FindDeep(kLeadRope);
    const Object* woman = horseRoot->Find(kFemaleRider);
    Object* hand = woman ? woman->FindDeep(kRopeHand) : nullptr;
    if (rope && hand) rope->SetParent(hand, false);
}

void HorseInteractive::SetRiderMountedActive(bool aActive) {
    SetActive(_modelRiderMounted, aActive);
}

void HorseInteractive::StandStill() {
    // Speed and target are cleared together; with the target left, `Rotate` would speed the horse
    // up again.
    _speedTarget = _currentSpeed = 0;
    _rotAnim = _rotAnimTarget = kStraight;
    PassVarToAnimator("Speed", 0);
    PassVarToAnimator("Rotation", kStraight);
}

void HorseInteractive::Stop() {
    StandStill();
    PlayIdle();
}

// Taps are read before `Rotate`, so one takes effect in the same frame, and the effects and the
// bar then use the new speed. The bar also fills while the horse is slowing down.
void HorseInteractive::Update() {
    if (_interactiveMgr && _interactiveMgr->canInteract()) CheckClick();
    Rotate();
    if (useFX1) CheckFx(fx1, speedFX1);
    if (useFX2) CheckFx(fx2, speedFX2);
    if (_currentSpeed > 0 && _interactiveMgr) _interactiveMgr->IncreaseBar(barIncrease);
}

void HorseInteractive::CheckClick() {
    const std::vector<Touch>& touches = Input::touches();
    // Only the first touch counts, and only in the frame it begins, so holding a finger down does
    // not keep the horse going.
    if (!touches.empty() && touches.front().phase == TouchPhase::began) CheckClickOnHorse(touches.front().position);
}

void HorseInteractive::CheckClickOnHorse(Vec2 aPos) {
    if (!Camera::main()) return;
    const Ray ray = Camera::main()->ScreenPointToRay(aPos);
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit || !hit->collider->object().GetInParent<HorseInteractive>()) return;
    _speedTarget = maxSpeedRotation;
    _rotAnimTarget = animationRotation;
    // Each tap on the horse restarts the wait before it slows down.
    _lastTimeClick = Time::time();
}

void HorseInteractive::Rotate() {
    const float seconds = Time::deltaTime();
    // Slowing down takes twice as long as speeding up: with an `accRotation` of 40, the speed
    // gains 40 a second but loses 20.
    const float rate = _currentSpeed < _speedTarget ? accRotation : accRotation / 2;
    _currentSpeed = MoveTowards(_currentSpeed, _speedTarget, rate * seconds);
    _rotAnim = MoveTowards(_rotAnim, _rotAnimTarget, animtionRotAcc * seconds);
    // Checked after the moves above, so the new targets count from the next frame. With a tap at
    // second 10 and a `timeToReset` of 2, they fall back just after second 12.
    if (Time::time() > _lastTimeClick + timeToReset) {
        _speedTarget = 0;
        _rotAnimTarget = kStraight;
    }

    // The share of full speed, capped: 50 of 100 gives 0.5, but 0.4 if `animationSpeedMax` is 0.4.
    PassVarToAnimator("Speed", std::min(_currentSpeed / maxSpeedRotation, animationSpeedMax));
    // Without `move` the horse stays facing one way, yet its speed still drives the animation, the
    // effects and the bar.
    if (!move) return;
    object().Rotate(kUp, -_currentSpeed * seconds);
    PassVarToAnimator("Rotation", _rotAnim);
}

void HorseInteractive::CheckFx(ParticleSystem* aFx, float aSpeedMin) const {
    // Acts only when the effect's state differs from the one wanted, so it is not restarted each
    // frame. At exactly `aSpeedMin` the effect is off.
    if (!aFx || aFx->isPlaying() == (_currentSpeed > aSpeedMin)) return;
    if (aFx->isPlaying()) {
        aFx->Stop();
    } else {
        aFx->Play();
    }
}

}  // namespace Kestrune
