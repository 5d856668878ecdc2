/*
 * Moves the rider on foot from the steering input, in one of two ways. Normally sideways input
 * turns the rider and the rest drives, with a run after some seconds of walking; with
 * `moveAlternativo` the input is a direction seen from the camera. Free look and clear backing use
 * the first way in either case. Both ways settle the speed and end in `Advance`, which moves the
 * controller and feeds the animator.
 */
#include "world/rider/world_rider_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "player_data/horse/horse.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/controls/steering.h"
#include "world/look/world_custom_char.h"
#include "world/manager/world_manager.h"
#include "world/motion/slope.h"
#include "world/points/world_action_point.h"

namespace Kestrune {
namespace {

constexpr float kBacking = -0.2f;
constexpr float kRunAcceleration = 4;

/// One step of a critically damped spring on an angle, the shorter way round.
float SmoothDampAngle(float angle, float target, float& velocity, float smoothSeconds, float dt) {
    const float stiffness = 2 / smoothSeconds;
    // Signed and at most half a turn: 350 seen from a target of 10 is -20, so the turn passes
    // through 0. From rest, with 0.2 s of smoothing and a step of 0.02 s, that offset shrinks to
    // about -19.65 and the velocity becomes about 32.7.
    const float offset = DeltaAngle(target, angle);
    const float pull = (velocity + stiffness * offset) * dt;
    const float decay = std::exp(-stiffness * dt);
    velocity = (velocity - stiffness * pull) * decay;
    return target + (offset + pull) * decay;
}

}  // namespace

void WorldRiderControl::Awake() {
    _characterController = object().Get<CharacterController>();
    if (!animator) animator = object().GetInChildren<Animator>();
    worldpath.Start();
}

void WorldRiderControl::OnEnable() {
    _currentSpeed = 0;
    _isRunning = false;
    if (animator) animator->SetBool("isWalking", false);
}

void WorldRiderControl::Update() {
    if (!WorldManager::instance || WorldManager::instance->GetState() != EWorldState::rider) return;
    _input = ReadSteering(joystick);
    if (moveAlternativo && !_flagAim && _input.y >= kBacking) {
        DriveByCamera();
    } else {
        Turn();
        Drive();
    }
    worldpath.Update(object().position());
    // Backing has a negative speed and so makes no footsteps.
    if (_currentSpeed > 0) _footsteps.Update(animator);
}

void WorldRiderControl::Turn() {
    const float step = rotationFator * Time::deltaTime();
    if (_flagAim) {
        TurnByCamera(object(), _input, step);
    } else if (_input.x != 0) {
        // Standing or backing gives the factor 2, full run speed gives 1: with the default 50,
        // from 100 down to 50 degrees a second.
        object().Rotate(kUp, _input.x * std::clamp(2 - _currentSpeed / runSpeed, 1.f, 2.f) * step);
    }
}

void WorldRiderControl::TimeRun(float drive) {
    if (drive <= 0) {
        _isRunning = false;
    } else if (_currentSpeed <= 0) {
        // Looks at the speed of the last frame, so the first frame of forward drive notes the
        // time. Started at 10 s, with a wait of 2 s, the run begins after 12 s.
        _timeStartedMove = Time::time();
        return;
    } else if (Time::time() > _timeStartedMove + timeToStartRun) {
        _isRunning = true;
    } else {
        return;
    }
    if (joystick) joystick->SetRiderIsRuning(_isRunning);
}

void WorldRiderControl::Drive() {
    // In free look the camera sets the heading, so input in any direction drives forward.
    const float drive = std::clamp(_flagAim ? Length(_input) : _input.y, -1.f, 1.f);
    TimeRun(drive);
    if (_isRunning) {
        const float target = drive * Clamp01(Time::time() - _timeStartedMove - timeToStartRun) * runSpeed;
        const float gained = _currentSpeed + kRunAcceleration * Time::deltaTime();
        // With a walk of 9 and a run of 15 at full drive, the target passes 9 after 0.6 s of
        // running. From then on the gain of 4 a second is the tighter limit, and 15 is reached 1.5
        // s later.
        _currentSpeed = std::max(walkSpeed, std::min(gained, target));
    } else {
        _currentSpeed = drive * walkSpeed;
    }
    Advance(_isRunning ? _currentSpeed / runSpeed : 0);
}

void WorldRiderControl::DriveByCamera() {
    constexpr float kWalkAcceleration = 2.5f, kSlowest = 4, kFastest = 26, kTurnSeconds = 0.2f;
    _isRunning = _input != Vec2();
    if (_isRunning) {
        if (joystick) joystick->SetRiderIsRuning(true);
        const float dt = Time::deltaTime();
        // Input straight up is 0 degrees and right is 90, so right with the camera at 30 wants
        // 120. Without a camera the angle is taken in the world.
        const float wanted = Degrees(std::atan2(_input.x, _input.y)) + (_vCam ? _vCam->object().eulerAngles().y : 0);
        const float yaw = SmoothDampAngle(object().eulerAngles().y, wanted, _turnVelocity, kTurnSeconds, dt);
        object().SetRotation(Euler(0, yaw, 0));
        const float gain = (_currentSpeed < walkSpeed ? kWalkAcceleration : kRunAcceleration) * dt;
        // The first step jumps to 4. With a walk of 9 it takes 2 s more to reach 9, then 4.25 s to
        // reach 26, whatever `runSpeed` is.
        _currentSpeed = std::clamp(_currentSpeed + gain, kSlowest, kFastest);
    } else {
        _currentSpeed = 0;
    }
    Advance(_currentSpeed / runSpeed);
}

void WorldRiderControl::Advance(float runFactor) {
    if (_characterController) {
        // The constant downward push is applied even at a standstill, which keeps the rider on the
        // ground.
        _characterController->Move((object().forward() * _currentSpeed + kDown * kFallSpeed) * Time::deltaTime());
    }
    if (!animator) return;
    animator->SetFloat("factor", runFactor);
    animator->SetBool("isWalking", _currentSpeed != 0);
}

void WorldRiderControl::UpdateCustomChar(int aGender) {
    const bool female = aGender == int(EGender::female);
    SetActive(object().Find(female ? "RiderMk8" : "F_RiderMk8"), false);
    Object* model = object().Find(female ? "F_RiderMk8" : "RiderMk8");
    if (!model) return;
    model->SetActive(true);
    // The old animator belongs to the model just hidden, so the one now shown has to replace it.
    animator = model->GetInChildren<Animator>();
    if (WorldCustomChar* look = WorldCustomChar::instance) {
        if (female) look->LoadFemaleObjects();
        look->BindModel(model, false);
    }
}

void WorldRiderControl::PlayAnimState(std::string_view aAnimState) {
    if (animator) animator->Play(aAnimState);
}

void WorldRiderControl::SetCam(VirtualCamera* aCam) {
    _vCam = aCam;
}

void WorldRiderControl::DisableOrbitCam() {
    if (_flagAim) SetCamFreeLook(false);
}

void WorldRiderControl::SetCamFreeLook(bool aActive) {
    // Without the camera the flag keeps its value, so steering does not switch to a free look that
    // isn't there.
    if (!WorldManager::instance || !WorldManager::instance->vCamFreeLook) return;
    _flagAim = aActive;
    SetFreeLook(*WorldManager::instance->vCamFreeLook, _vCam, object(), aActive);
}

void WorldRiderControl::ActionPointWasSelected() {
    const WorldActionPoint* point =
        WorldManager::instance ? WorldManager::instance->GetCurrentWorldActionPoint() : nullptr;
    if (!point) return worldpath.BackToPool();
    Log::Info(" Rider call SetDestin ");
    worldpath.SetDestin(point->object().position());
}

}  // namespace Kestrune
