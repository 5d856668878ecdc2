// A horse in the player's hands: ridden or led.

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "world/controls/steering.h"
#include "world/horse/world_horse_control.h"
#include "world/motion/hoof_effects.h"
#include "world/points/world_action_point.h"

namespace Kestrune {
namespace {

constexpr float kStraight = HorseAnimators::kStraight;
constexpr float kReinedBack = -0.2f;  // at or below this the horse turns on its own axis, not by the camera
constexpr float kStepOffSpeed = 4;    // a horse that is turned from a standstill starts to walk
constexpr float kCoasting = -0.5f;    // the drive without input
constexpr float kArrivalDistance = 8;
constexpr float kHeadOn = 0.35f;         // making less than this share of its speed, it has run into something
constexpr float kBalkingSeconds = 0.3f;  // from top speed to a stand

}  // namespace

// An action suspends steering and movement and leaves only the sound running. During a jump the
// horse can still be turned and goes forward, but Move is skipped and the frame ends early. Once
// Continue gives false, EndJump makes the fences solid again and the same frame carries on as
// ordinary riding.
void WorldHorseControl::UpdatePlayer() {
    if (_doingAction) return UpdateSound();

    _input = ReadSteering(joystick);
    if (isJumping()) {
        TurnRidden();
        if (_jump.Continue(animators.horseAnimator)) {
            Advance(true);
            UpdateDust(dusk, 0);
            return;
        }
        EndJump();
    }
    if (Input::GetKeyUp("j")) Jump();

    _isPulling ? TurnLed() : TurnRidden();
    Move();
    if (_isPulling) {
        worldpath->Update(object().position());
        CheckArrival();
    }
    UpdateSound();
}

bool WorldHorseControl::steersByCamera() const {
    return _input.y > kReinedBack || _flagAim;
}

void WorldHorseControl::TurnRidden() {
    if (steersByCamera()) return TurnRelativeToCamera();

    constexpr float kWalkOn = 1.3f, kStraightening = 4, kAlmostStraight = 0.1f;
    const float dt = Time::deltaTime();
    if (_input.x == 0) {
        _currentRot = MoveTowards(_currentRot, 0, kStraightening * dt);
        if (std::abs(_currentRot) < kAlmostStraight) _currentRot = 0;
    } else if (_currentSpeed < maxSpeed / 10) {
        // Move runs next and, at the default rates, brakes a fully reined horse by 10 a second.
        // Adding 13 here leaves a gain of 3, so the horse walks round instead of stopping, up to a
        // tenth of its top speed.
        _currentSpeed += deAcceleration * kWalkOn * dt;
    }
    _currentRot = std::clamp(_currentRot + turnShare() * _input.x, -1.f, 1.f);

    // At the defaults a full turn is 40 degrees a second at a standstill, 25 at half speed and 10
    // at top speed. The animator gets this rate mapped to 0..1 with 0.5 for no turn, so a full
    // turn at top speed gives 0.625.
    const float rate = _currentRot * Lerp(maxRotationFator, minRotationFator, normalisedSpeed());
    object().Rotate(kUp, rate * dt);
    animators.TurnToward((rate / maxRotationFator + 1) / 2);
}

void WorldHorseControl::TurnLed() {
    if (steersByCamera()) return TurnRelativeToCamera();
    object().Rotate(kUp, _input.x * maxRotationFator * Time::deltaTime());
    animators.TurnToward((_input.x + 1) / 2);
}

void WorldHorseControl::TurnRelativeToCamera() {
    if (_input == Vec2()) return animators.TurnToward(kStraight);

    // The stick is read relative to the camera, so its x does not tell which way the horse itself
    // turns. The sign from TurnByCamera does, and x gives only the amount of bend.
    const float side = TurnByCamera(object(), _input, turnShare()) > 0 ? 1 : -1;
    animators.TurnToward(kStraight + side * std::abs(_input.x) / 2);
    if (_currentSpeed < kStepOffSpeed) _currentSpeed += kStepOffSpeed * Time::deltaTime();
}

void WorldHorseControl::Move() {
    // In free look any direction of the stick drives the horse forward; otherwise only y counts.
    float drive = _flagAim ? Length(_input) : _input.y;
    if (_isPulling && !_flagAim) {
        const bool steered = _input.x != 0 && _currentSpeed < maxPullSpeed;
        drive = drive > 0 || steered ? 1 : -1;
    }
    // Coasting would undo the few steps with which a horse turns from a standstill.
    const bool stepsRound = _input.x != 0 && _currentSpeed < 2 * kStepOffSpeed;
    if (drive == 0 && !stepsRound) drive = kCoasting;
    // At the defaults a led horse reaches its 20 in half a second (40 a second) and brakes from it
    // in two seconds (10 a second).
    const float rate = drive < 0 ? deAcceleration : _isPulling ? 2 * maxPullSpeed : acceleration;
    const float dt = Time::deltaTime();
    _currentSpeed = std::clamp(_currentSpeed + rate * drive * dt, 0.f, _isPulling ? maxPullSpeed : maxSpeed);
    RefreshAnimators();

    // A horse that meets a wall head on pulls up, and does not gallop on the spot.
    if (Advance(true) && Length(Flat(_characterController->velocity())) < kHeadOn * _currentSpeed &&
        _currentSpeed > kStepOffSpeed) {
        _currentSpeed = MoveTowards(_currentSpeed, kStepOffSpeed, maxSpeed / kBalkingSeconds * dt);
    }
    UpdateDust(dusk, normalisedSpeed());
}

void WorldHorseControl::CheckArrival() {
    if (!_currentActionPoint) return;
    if (Distance(object().position(), _currentActionPoint->object().position()) > kArrivalDistance) return;
    Stop();
    _currentActionPoint->HorseArive(*this);
}

void WorldHorseControl::UpdateSound() {
    UpdateHoofSound(_audioHorse, _isPulling ? 0 : normalisedSpeed());
    if (_isPulling && _currentSpeed > 0) _footsteps.Update(animators.riderAnimator);
}

void WorldHorseControl::CallJump() {
    if (!_doingAction) Jump();
}

void WorldHorseControl::Jump() {
    if (isJumping() || !HorseJump::IsPossible(_currentSpeed, _inclinacao)) return;
    _jump.Begin(animators);
    // The fences are opened only when Begin has really started a jump. From then on EndJump has to
    // follow, or they stay passable.
    if (!isJumping()) return;
    animators.TurnToward(kStraight);
    // Collected at the first jump that finds any and then kept, so a fence added later stays
    // solid.
    if (_fences.empty()) {
        for (const Object* fence : Scene::FindAllWithTag("fence")) {
            if (Collider* collider = fence->Get<Collider>()) _fences.push_back(collider);
        }
    }
    SetFencesSolid(false);
}

void WorldHorseControl::EndJump() {
    _jump.End();
    SetFencesSolid(true);
}

void WorldHorseControl::SetFencesSolid(bool solid) {
    for (Collider* fence : _fences) {
        if (fence) fence->SetEnabled(solid);
    }
}

}  // namespace Kestrune
