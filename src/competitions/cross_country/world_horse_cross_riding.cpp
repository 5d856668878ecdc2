// A race horse's frame: input, steering, moving and jumping.

#include "competitions/cross_country/course_markers.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/controls/steering.h"
#include "world/controls/ui_axis.h"
#include "world/motion/hoof_effects.h"

namespace Kestrune {
namespace {

constexpr float kStraight = HorseAnimators::kStraight;
constexpr float kMarkerReach = 30;
constexpr float kRivalTakeOff = 35;  // from a jump point
constexpr float kMarkerPull = 2.25f;
constexpr float kFullLeanDegrees = 40;
constexpr float kHeadOn = 0.35f;  // making less than this share of its speed, it has run into something

}  // namespace

void WorldHorseCross::UpdateRival() {
    // ContinueJump does its own moving and marker check, so a jumping horse skips the rest of the
    // frame.
    if (isJumping()) {
        SteerToMarker();
        return ContinueJump();
    }
    if (LanePoint(_currentCrossWp)) {
        pace.DriveRival();
        CheckMarker();
    } else {
        // No marker is left to ride to, so the horse runs out instead of being driven.
        pace.Coast();
    }
    SetMoveAnimotorVar();
    Advance();
    UpdateDust(dust, pace.normalisedSpeed());
    SteerToMarker();
}

void WorldHorseCross::UpdatePlayer() {
    ReadInput();
    if (isJumping()) {
        SteerPlayer();
        return ContinueJump();
    }
    if (Input::GetKeyUp("j")) Jump();
    // Jump can refuse, so the state is asked again. If it did begin, ContinueJump takes over from
    // the next frame.
    if (isJumping()) return;

    SteerPlayer();
    pace.Drive(_flagAim ? Length(_input) : _input.y);
    SetMoveAnimotorVar();
    // Only ShiftLane sets the sideways step, and it runs only under automatic turning; afterwards
    // the old vector must not be used.
    const bool blocked = Advance(_autoTurn ? _deslocVector : Vec3());
    // Ridden into the rails after the race, it stops and does not gallop on the spot.
    if (blocked && !_autoTurn && Length(Flat(_characterController->velocity())) < kHeadOn * pace.currentSpeed) {
        pace.PullUp();
        pace.currentSpeed = 0;
    }
    UpdateDust(dust, pace.normalisedSpeed());
    CheckMarker();
    UpdateHoofSound(_audioHorse, pace.normalisedSpeed());
}

// For each axis the first source that is not zero wins: the stick, which counts only once
// automatic turning is over, then the keys, then the buttons on the screen.
void WorldHorseCross::ReadInput() {
    constexpr float kKeyShare = 0.5f, kRampFall = 2;
    _input = joystick && !_autoTurn ? joystick->Direction() : Vec2();
    if (_input.x == 0) _input.x = Input::Horizontal() * kKeyShare;
    if (_input.y == 0) _input.y = Input::Vertical();
    if (_input.x == 0) {
        float& ramp = _HorizontalInputAcumulative;
        // A held button builds up: a value of 1 held for half a second gives 0.5. After release it
        // falls by 2 a second, so that 0.5 is gone in a quarter of a second.
        _input.x = ramp = std::clamp(ramp + UIAxis::horizontalValue * Time::deltaTime(), -1.f, 1.f);
        if (UIAxis::horizontalValue == 0) ramp = MoveTowards(ramp, 0, kRampFall * Time::deltaTime());
    }
    if (_input.y == 0) _input.y = UIAxis::verticalValue;
    CamPAN::lockMove = _input != Vec2();
}

void WorldHorseCross::SteerPlayer() {
    if (!_autoTurn) return RotateRelativeCamera();
    ShiftLane();
    SteerToMarker();
}

void WorldHorseCross::ShiftLane() {
    constexpr float kWalkOn = 1.3f, kSidestepSpeed = 10, kLaneSpeed = 50, kLaneReach = 1.2f;
    const float dt = Time::deltaTime(), side = glm::sign(_input.x), limit = kLaneReach * _wpPadding;
    // The sidestep is a share of the speed, so a standing horse could not move sideways; sideways
    // input therefore gets a slow horse walking.
    if (side != 0 && pace.currentSpeed < pace.maxSpeed / 10) pace.currentSpeed += pace.deAcceleration * kWalkOn * dt;

    const float step = pace.normalisedSpeed() * side * dt * kSidestepSpeed;
    const float carried = _wpCurrentPaddingDesloc + step;
    _wpCurrentPaddingDesloc = std::clamp(carried, -limit, limit);
    _deslocVector = object().right() * (std::abs(carried) > limit ? carried - _wpCurrentPaddingDesloc : step);
    // The aimed lane moves at 50 a second, far quicker than the body's sidestep of at most 10 at
    // full normalised speed. With a _wpPadding of 3 both stay within 3.6 of the middle.
    _wpCurrentPadding = std::clamp(_wpCurrentPadding + side * dt * kLaneSpeed, -limit, limit);
}

void WorldHorseCross::SteerToMarker() {
    constexpr float kStraightening = 0.2f;
    const std::optional<Vec3> aim = LanePoint(_currentCrossWp);
    // Past the last marker the heading is kept, and only the lean eases back to straight.
    if (!aim) {
        _rotAnim = MoveTowards(_rotAnim, kStraight, kStraightening * Time::deltaTime());
        return animators.SetFloat("Rotation", _rotAnim);
    }
    // Height is dropped, so the horse does not tilt towards a marker that lies higher or lower.
    const Quat toward = LookRotation(Flat(*aim - object().position()));
    object().SetRotation(Slerp(object().rotation(), toward, kMarkerPull * turnShare()));
    animators.TurnToward(_rotAnim);
}

void WorldHorseCross::RotateRelativeCamera() {
    constexpr float kReinedBack = -0.1f, kStepOffSpeed = 4;
    _rotAnim = kStraight;
    // Pulling back beyond -0.1 does not turn the horse, so reining in does not swing it round.
    if (_input != Vec2() && _input.y >= kReinedBack) {
        const float side = TurnByCamera(object(), _input, turnShare()) > 0 ? 1 : -1;
        _rotAnim += side * std::abs(_input.x) / 2;
        if (pace.currentSpeed < kStepOffSpeed) pace.currentSpeed += kStepOffSpeed * Time::deltaTime();
    }
    animators.TurnToward(_rotAnim);
}

float WorldHorseCross::turnShare() const {
    return rotationAccCurve.Evaluate(pace.normalisedSpeed()) * rotationSpeedFator * Time::deltaTime();
}

bool WorldHorseCross::Advance(Vec3 sideways) {
    if (!_characterController) return false;
    // The downward speed is constant and does not build up. The sideways part is already a
    // distance for this frame, so it is not multiplied by the time.
    const Vec3 velocity = object().forward() * pace.currentSpeed + kDown * _gravity;
    return _characterController->Move(velocity * Time::deltaTime() + sideways).sides;
}

// The lane is offset along the horse's own right, so the point shifts as the horse turns.
std::optional<Vec3> WorldHorseCross::LanePoint(std::size_t marker) const {
    if (marker >= _crossWPs.size() || !_crossWPs[marker]) return std::nullopt;
    return _crossWPs[marker]->object().position() + object().right() * _wpCurrentPadding;
}

void WorldHorseCross::CheckMarker() {
    const std::optional<Vec3> aim = LanePoint(_currentCrossWp);
    if (!aim || (!_isAI && !_autoTurn)) return;
    const Vec3 way = *aim - object().position();
    // Rivals measure with the height difference, the player without it.
    const float distance = Length(_isAI ? way : Flat(way));
    // Take-off at 35 comes before the marker counts as reached at 30. The flag is set even if Jump
    // refuses, so a rival tries once per marker.
    if (_isAI && distance < kRivalTakeOff && _crossWPs[_currentCrossWp]->salto && !_aiJumpedCurrentObstacle) {
        _aiJumpedCurrentObstacle = true;
        Jump();
    }
    if (distance >= kMarkerReach) return;

    ++_currentCrossWp;
    ChekRotationBetweenWps();
    _aiJumpedCurrentObstacle = false;
    // From the last marker on the player steers freely, and markers no longer count.
    if (!_isAI && _currentCrossWp == _crossWPs.size()) _autoTurn = false;
}

void WorldHorseCross::ChekRotationBetweenWps() {
    // The index has already moved on, so this looks one marker past the new target. A bend of 20
    // degrees shifts the lean by 20 / 40 / 2 = 0.25; with no marker there it is straight.
    const std::optional<Vec3> beyond = LanePoint(_currentCrossWp + 1);
    const float bend = beyond ? SignedAngle(object().forward(), Flat(*beyond - object().position()), kUp) : 0;
    _rotAnim = Clamp01(kStraight + bend / kFullLeanDegrees / 2);
}

void WorldHorseCross::CallJump() {
    // The button's click does not come through UpdatePlayer, so whether the horse may move is
    // asked here.
    if (canMove()) Jump();
}

void WorldHorseCross::Jump() {
    if (isJumping() || !HorseJump::IsPossible(pace.currentSpeed, _inclinacao)) return;
    _jump.Begin(animators);
    animators.TurnToward(kStraight);
}

void WorldHorseCross::ContinueJump() {
    _jump.Continue(animators.horseAnimator);
    Advance();
    // A marker passed in the air must count as well, or the horse would be steered back to it
    // after landing.
    CheckMarker();
}

}  // namespace Kestrune
