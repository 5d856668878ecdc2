/*
 * Runs a horse in the world, either ridden by the player or wandering by itself, as _isAI decides.
 * SetHorse gives it a horse and a mode and clears what the last one left; speed and rotation then
 * drive both the movement and the animators. Enabling starts it level and at rest, and disabling
 * ends a jump and clears the path. The frame steps wait until the world is live.
 */
#include "world/horse/world_horse_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "player_data/horse/horse.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/look/world_custom_char.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/motion/hoof_effects.h"
#include "world/motion/slope.h"
#include "world/points/world_action_point.h"
#include "world/routes/waypoint.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kLedStandingPlayback = 0.4f;

struct ActionNames {
    EHorseActionAnim action;
    const char *state, *maneState, *flag, *maneFlag;
};
// Pairs the states and flags of the body with those of the mane, so that SetAction can switch both
// together.
constexpr ActionNames kActions[] = {
    {EHorseActionAnim::grooming, "Base.Grooming", "Base.grooming", "Groom", "C_groom"},
    {EHorseActionAnim::feed, "Base.Feeding", "Base.eating", "Feed", "C_eat"},
    {EHorseActionAnim::clean, "Base.Cleaning", "Base.cleaning", "Clean", "C_clean"},
};

// Null before there is a WorldManager or when it has no such camera, so callers check it.
VirtualCamera* FreeLookCamera() {
    return WorldManager::instance ? WorldManager::instance->vCamFreeLook.get() : nullptr;
}

}  // namespace

void WorldHorseControl::Awake() {
    _characterController = object().Get<CharacterController>();
    _model = object().Find("horse_Mk8");
    if (const Object* speaker = object().Find("AudioSRC")) _audioHorse = speaker->Get<AudioSource>();
    dusk = object().GetInChildren<ParticleSystem>();
    // CopyInspectorDataFrom may have found the animators already.
    if (!animators.horseAnimator) animators.FindIn(object());
    animators.SetPlaybackSpeed(animationSpeedFator);
    SetIsPulling(false);
    if (animators.isOnIdleAlt) animators.SetIdleAlt(true);
    worldpath->Start();
}

void WorldHorseControl::OnEnable() {
    _currentSpeed = _currentRot = 0;
    animators.Straighten();
    Setupcam();
    SetPitch(_model, 0);
    SetPitch(_modelRiderMounted, 0);
    if (animators.itemAnimator) SetPitch(&animators.itemAnimator->object(), 0);
    // Matches the pitch of 0 just given to the models; otherwise the tilt of the last outing would
    // remain here.
    _inclinacao = 0;
}

void WorldHorseControl::OnDisable() {
    _flagAim = false;
    EndJump();
    worldpath->ClearPath();
}

void WorldHorseControl::Update() {
    if (!WorldManager::IsLive()) return;
    _isAI ? Wander() : UpdatePlayer();
}

void WorldHorseControl::FixedUpdate() {
    if (_isAI || !_model || !WorldManager::IsLive()) return;
    // Keeps the last tilt when no new one is found, instead of snapping level. A wandering horse
    // skips this work.
    _inclinacao = TiltToGround(*_model, _modelRiderMounted, animators.itemAnimator, groundLayer).value_or(_inclinacao);
}

void WorldHorseControl::CopyInspectorDataFrom(const WorldHorseControl& aHC) {
    groundLayer = aHC.groundLayer;
    speedAnimationCurve = aHC.speedAnimationCurve;
    animationSpeedFator = aHC.animationSpeedFator;
    maxSpeed = aHC.maxSpeed;
    maxPullSpeed = aHC.maxPullSpeed;
    acceleration = aHC.acceleration;
    deAcceleration = aHC.deAcceleration;
    maxRotationFator = aHC.maxRotationFator;
    minRotationFator = aHC.minRotationFator;
    rotationAccCurve = aHC.rotationAccCurve;
    rotationSpeedFator = aHC.rotationSpeedFator;
    worldpath = aHC.worldpath;
    // Looks for the animators itself, so that the copied playback speed can be applied even before
    // Awake has run.
    if (!animators.horseAnimator) animators.FindIn(object());
    animators.SetPlaybackSpeed(animationSpeedFator);
}

// Can be called again on the same object for another horse or mode, so it resets motion, jump,
// sound and riders before it sets up the new ones.
void WorldHorseControl::SetHorse(HorsePtr aHorse, bool aIsAI, bool aRefreshDetail) {
    _horse = std::move(aHorse);
    _isAI = aIsAI;
    _currentSpeed = 0;
    _currentAIWP_Target = nullptr;
    _rotAnim = HorseAnimators::kStraight;
    EndJump();
    UpdateHoofSound(_audioHorse, 0);
    animators.ForgetRest();

    if (aRefreshDetail) WUI_Util::SetupHorseDetail(&object(), _horse.get());
    // Both figures go off first, as the last rider may have been of the other gender. ShowRider
    // then turns on one at most.
    DisableMounteds();
    if (aIsAI) {
        WUI_Util::SetItemsOff(&object());
    } else {
        ShowRider();
    }
    // Comes after ShowRider, which may have put a new rider's animator into the set.
    animators.Straighten();
}

void WorldHorseControl::DisableMounteds() {
    WorldUtil::SetChildActive(&object(), "Rider_Mounted", false);
    WorldUtil::SetChildActive(&object(), "F_Rider_Mounted", false);
}

void WorldHorseControl::ShowRider() {
    WorldCustomChar* look = WorldCustomChar::instance;
    // Without a look to apply, the horse stays riderless.
    if (!look) return;
    const bool female = look->GetCurrentGender() == int(EGender::female);
    if (female) look->LoadFemaleObjects();
    _modelRiderMounted = object().Find(female ? "F_Rider_Mounted" : "Rider_Mounted");
    if (!_modelRiderMounted) return;
    _modelRiderMounted->SetActive(true);
    animators.riderAnimator = _modelRiderMounted->GetInChildren<Animator>();
    look->BindModel(_modelRiderMounted, false);
}

void WorldHorseControl::Stop() {
    _currentSpeed = _currentRot = 0;
    // Passes the zero speed on at once, so that the gait does not run on after the horse has
    // stopped.
    RefreshAnimators();
}

void WorldHorseControl::SetIsPulling(bool aPullling) {
    // Pulling ends the alternative idle, but letting go does not bring it back.
    if (aPullling) animators.SetIdleAlt(false);
    _isPulling = aPullling;
    animators.SetBool("Pull", "C_pull", aPullling);
    // Set whether pulling starts or ends; it keeps the stick from snapping sideways in the world
    // state.
    if (joystick) joystick->forceSnapXFalse = true;
}

void WorldHorseControl::ActionPointWasSelected(WorldActionPoint* aActionPoint) {
    // An action left by a key would otherwise go on playing on a wandering horse.
    if (_doingAction) SetAction(EHorseActionAnim::none, 1, 1);
    _currentActionPoint = aActionPoint;
    // A null point means that the selection was cleared.
    if (!aActionPoint) return worldpath->SetNoDestin();

    const Vec3 destination = aActionPoint->object().position();
    worldpath->SetPlayerPos(object().position());
    worldpath->SetDestin(destination);
    // Faces the destination at once, without easing into the turn.
    WorldUtil::LookY(object(), destination);
}

void WorldHorseControl::SetAction(EHorseActionAnim aAction, float aAnimSpeed, float aCrinaAnimSpeed) {
    _doingAction = aAction != EHorseActionAnim::none;
    // The rider is hidden while the player's horse feeds and comes back with the next action or
    // with none. On a wandering horse it stays hidden.
    SetActive(_modelRiderMounted, aAction != EHorseActionAnim::feed && !_isAI);
    SetIsPulling(false);
    animators.SetIdleAlt(false);

    for (const ActionNames& names : kActions) {
        if (names.action == aAction) animators.Play(names.state, names.maneState, 1);
        // Runs for the other actions too, so going from feed to grooming clears "Feed" and sets
        // "Groom". With none, all three are cleared.
        animators.SetBool(names.flag, names.maneFlag, names.action == aAction);
    }
    // With none, the two speeds passed in are ignored.
    if (_doingAction) animators.SetPlaybackSpeed(aAnimSpeed, aCrinaAnimSpeed);
}

void WorldHorseControl::SetCam(VirtualCamera* aCam) {
    _vCam = aCam;
    // Lowers the free-look camera so that it does not outrank the one given here.
    if (VirtualCamera* freeLook = FreeLookCamera()) freeLook->priority = 0;
}

void WorldHorseControl::Setupcam() {
    VirtualCamera* freeLook = FreeLookCamera();
    // All horses share this camera, so a wandering one must not take it over when it is enabled.
    if (freeLook && _horse && !_isAI) freeLook->follow = freeLook->lookAt = object();
}

void WorldHorseControl::DisableOrbitCam() {
    // Acts only if this horse turned the free look on, which leaves alone a camera in use by
    // something else.
    if (_flagAim) SetCamFreeLook(false);
}

void WorldHorseControl::SetCamFreeLook(bool aActive) {
    VirtualCamera* freeLook = FreeLookCamera();
    if (!freeLook) return;
    _flagAim = aActive;
    SetFreeLook(*freeLook, _vCam, object(), aActive);
}

float WorldHorseControl::turnShare() const {
    // The share for one frame: a curve value of 0.5, a factor of 4 and 0.02 seconds give 0.04.
    return rotationAccCurve.Evaluate(normalisedSpeed()) * rotationSpeedFator * Time::deltaTime();
}

void WorldHorseControl::RefreshAnimators() {
    if (_isPulling) {
        animators.SetFloat("Speed", _currentSpeed > 0 ? 1 : 0);
        // Playback rises from 0.4 at a standstill to maxPullAnimationSpeed at maxPullSpeed. If
        // that maximum is 1, half speed gives 0.7. Returning here keeps the riding gait from
        // replacing it.
        animators.SetPlaybackSpeed(Lerp(kLedStandingPlayback, maxPullAnimationSpeed, _currentSpeed / maxPullSpeed));
        return;
    }
    animators.SetGait(normalisedSpeed(), speedAnimationCurve.Evaluate(normalisedSpeed()) * animationSpeedFator);
    if (_isAI) animators.VaryIdle(_currentSpeed != 0);
}

bool WorldHorseControl::Advance(bool fall) {
    if (!_characterController) return false;
    // The fall has a constant speed and does not depend on the forward one, so a standing horse
    // still sinks to the ground.
    const Vec3 velocity = object().forward() * _currentSpeed + kDown * (fall ? kFallSpeed : 0);
    // Tells the caller whether the move hit something at the sides. Without a controller nothing
    // moves, and the answer is false.
    return _characterController->Move(velocity * Time::deltaTime()).sides;
}

}  // namespace Kestrune
