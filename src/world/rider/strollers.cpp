/*
 * Moves figures that stroll between random spots on the ground. The base class runs the timer, the
 * walking and the ground check, while its subclasses decide where the next spot lies and whether
 * the figure may walk. A `WLnpc` stays around its first position and looks for the camera at each
 * new spot; a `WLfollower` draws spots around its boss and walks by the boss's answer.
 */
#include "world/rider/strollers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "world/manager/world_manager.h"
#include "world/motion/slope.h"

namespace Kestrune {
namespace {

constexpr float kDropHeight = 800;
constexpr float kThere = 1;  // as near to a spot, or to the ground, as a figure needs to be
constexpr float kGravity = 18;
constexpr float kSlopeReach = 1.5f;

}  // namespace

void Stroller::Start() {
    _animat = object().GetInChildren<Animator>();
    _xarCtrl = object().Get<CharacterController>();
    _timerR = Random::Range(timeMin, timerange);
    _targetPosition = GettingPosition();
}

void Stroller::Update() {
    if (!WorldManager::IsLive()) return;
    _timer += Time::deltaTime();
    // Runs even while the figure may not walk. A `WLnpc` renews its answer only in `OnNewSpot`, so
    // without this it could not set off again.
    if (_timer > _timerR) {
        _targetPosition = GettingPosition();
        _timer = 0;
        _timerR = Random::Range(timeMin, timerange);
        OnNewSpot();
    }
    if (MayWalk()) MoveToPoint();
    CheckGround();
}

Vec3 Stroller::DrawSpotAround(Vec3 centre) const {
    const Vec3 above = centre + Vec3{Random::Range(-range, range), kDropHeight, Random::Range(-range, range)};
    const auto hit = Physics::Raycast(above, kDown);
    // With no ground below, the spot stays at the height the ray started from.
    return hit ? hit->point : above;
}

void Stroller::MoveToPoint() {
    const Vec3 from = object().position();
    if (_targetPosition != from && _xarCtrl) {
        // The controller takes a displacement. At speed 3 a frame of 0.02 s gives at most 0.06,
        // and the last step ends on the spot.
        _xarCtrl->Move(MoveTowards(from, _targetPosition, speed * Time::deltaTime()) - from);
    }
    // Measured after the move, since the controller may have been held up by an obstacle.
    const Vec3 left = _targetPosition - object().position();
    const bool walking = Length(left) > kThere;
    if (walking) object().SetRotation(Slerp(object().rotation(), LookRotation(left), rotationspd * Time::deltaTime()));
    if (_animat) _animat->SetBool("walking", walking);
}

void Stroller::CheckGround() {
    _timeCheckGround -= Time::deltaTime();
    if (_timeCheckGround > 0) return;
    // The random wait spreads the ray casts of many figures over different frames.
    _timeCheckGround = Random::Range(0.1f, 0.3f);

    const Vec3 position = object().position();
    if (const auto below = Physics::Raycast(position, kDown); below && below->distance > kThere) {
        object().SetPosition(MoveTowards(position, below->point, kGravity * Time::deltaTime()));
    }
    if (const auto pitch = GroundPitch(object(), kSlopeReach, kDefaultRayLayers)) SetPitch(&object(), *pitch);
}

void WLnpc::Start() {
    // Must come first: the base draws a spot at once, and `GettingPosition` measures it from here.
    _originalPos = object().position();
    Stroller::Start();
}

Vec3 WLnpc::GettingPosition() {
    const Vec3 spot = DrawSpotAround(object().position());
    // A spot too far off is swapped for the present position, so the figure stands until the next
    // draw.
    return Distance(spot, _originalPos) > maxDistanceWalk ? object().position() : spot;
}

bool WLnpc::CheckCloseToPlayer() const {
    const Camera* camera = Camera::main();
    // With no main camera the player counts as close.
    return !camera || Distance(camera->object().position(), object().position()) < distanceFromPlayerMove;
}

Vec3 WLfollower::GettingPosition() {
    return boss ? DrawSpotAround(boss->object().position()) : object().position();
}

}  // namespace Kestrune
