/*
 * Makes a pet run along with the player's horse or, when none is being ridden or led, with the
 * rider. MyStart either leaves it idle or picks the target and places the pet beside it. From then
 * on Update lets Decide choose a state and a run point every half second, while Move and Turn
 * steer toward that point in each frame. The run point and the current state are what link the two
 * halves. SetState does the bookkeeping for a change, and FixedUpdate tilts the model to the
 * ground.
 */
#include "world/pets/world_my_pet.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/motion/slope.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kTickSeconds = 0.5f;
// At one place per half-second tick, this covers about the last 10 seconds of the target's path.
constexpr std::size_t kRememberedPlaces = 20;
constexpr float kCompanyReach = 50, kLeftBehind = 70;
constexpr float kReached = 2, kSlowingDistance = 8, kSlowSpeed = 4;
constexpr float kTurnRate = 10;
constexpr float kSlopeReach = 1.2f;

}  // namespace

void MyPetAction::StartAction() {
    timeStart = Time::time();
}

float MyPetAction::GetProgress() const {
    return InverseLerp(0, duration, Time::time() - timeStart);
}

void WorldMyPet::OnEnable() {
    _currentSpeed = 0;
    if (!_model) _model = object().Find("dog_mk8");
    SetPitch(_model, 0);
}

void WorldMyPet::Start() {
    // The home pose must be stored before MyStart, which may move the pet beside its target.
    _originalPos = object().position();
    _orignalRot = object().rotation();
    _characterController = object().Get<CharacterController>();
    if (!_animator) _animator = object().Get<Animator>();
    MyStart();
}

void WorldMyPet::MyStart() {
    if (_keepIdle) {
        SetState(EMyPetState::idle);
        if (_animator) _animator->SetFloat("speed", 0);
        return;
    }
    // Leaving the old state first matters because SetState ignores a state that is already
    // current.
    SetState(EMyPetState::none);
    _target = nullptr;  // Or it would not take up following the same one again.
    CheckTarget();
    PlaceBesideTarget();
}

void WorldMyPet::SetKeepIdle(bool aKeep, bool aRunStart) {
    _keepIdle = aKeep;
    if (aRunStart) MyStart();
}

// The pet stops at once but is moved home later, by Update, when the target is at least 70 away
// and facing away from it. The idle branch of MyStart keeps `_target`, which that test needs.
void WorldMyPet::SetGoHome() {
    _GoHome = true;
    SetKeepIdle(true, true);
}

void WorldMyPet::CheckTarget() {
    if (!WorldManager::IsLive()) return;
    const WorldManager& world = *WorldManager::instance;
    const WorldHorseControl* horse = world.GetState() == EWorldState::world ? world.horseHumanControl() : nullptr;
    Object* target = horse ? &horse->object() : world.riderTransform();
    // For an unchanged target neither the state nor the run point is touched.
    if (!target || target == _target) return;

    _target = target;
    _wpTarget = NearTarget(8, 4);  // Until a decision finds a better place.
    _TargetcharacterController = target->Get<CharacterController>();
    // A dog must not stop a galloping horse.
    if (auto* body = object().Get<CharacterController>(); body && _TargetcharacterController) {
        Physics::IgnoreCollision(*body, *_TargetcharacterController);
    }
    SetState(horse ? EMyPetState::followingHorse : EMyPetState::followingRider);
}

// Asking for the current state changes nothing, so repeated calls with idle do not push back
// `_nextTimeToWalk`. A following state is remembered as the one to resume after a rest, and it
// starts with an empty trail.
void WorldMyPet::SetState(EMyPetState aState) {
    if (aState == _currentState) return;
    if (aState == EMyPetState::idle) _nextTimeToWalk = Time::time() + Random::Range(2.5f, 8.f);
    if (aState == EMyPetState::followingRider || aState == EMyPetState::followingHorse) {
        _listTargetPosBuffer.clear();
        _lastFollowState = aState;
    }
    // A negative tick makes the next Update decide at once instead of waiting out the half second.
    _timeTick = -1;
    _currentState = aState;
}

void WorldMyPet::SetAnimaorAndModel(Animator* aAnim, Object* aModel) {
    _animator = aAnim;
    _model = aModel;
}

void WorldMyPet::PlayAnimState(std::string_view aAnimState) {
    if (_animator) _animator->Play(aAnimState);
}

void WorldMyPet::SetAnimVarBool(std::string_view aVar, bool aValue) {
    if (_animator) _animator->SetBool(aVar, aValue);
}

void WorldMyPet::FixedUpdate() {
    if (_keepIdle || !_model || !WorldManager::IsLive()) return;
    if (const std::optional<float> pitch = GroundPitch(*_model, kSlopeReach, groundLayer)) SetPitch(_model, *pitch);
}

void WorldMyPet::Update() {
    if (!WorldManager::IsLive()) return;
    if (_keepIdle) {
        // A pet kept idle does nothing more than wait for its trip home, which is made once.
        if (!_GoHome || !_target || !IsLeftBehind()) return;
        object().SetPosition(_originalPos).SetRotation(_orignalRot);
        _GoHome = false;
        return;
    }
    if ((_timeTick -= Time::deltaTime()) < 0) {
        // Set before Decide, so that a change of state in there can still shorten the wait.
        _timeTick = kTickSeconds;
        if (!_target || !_TargetcharacterController) return SetState(EMyPetState::idle);
        Decide();
    }
    Move();
    Turn();
}

void WorldMyPet::Decide() {
    constexpr RunBounds kFollowing{20, 30, 5, 6}, kSettingOff{8, 30, 4, 22};
    // Drops the oldest place first, which holds the trail at 20.
    if (_listTargetPosBuffer.size() == kRememberedPlaces) _listTargetPosBuffer.pop_front();
    _listTargetPosBuffer.push_back(_target->position());

    const Vec3 velocity = _TargetcharacterController->velocity();
    // A pet more than 50 away, or not ahead of the target, has to run in any case.
    const bool mustKeepUp =
        velocity.x > 0 || velocity.z > 0 || !WorldUtil::IsCloseAndForward(*_target, object(), 0, kCompanyReach);
    if (_currentState == _lastFollowState && mustKeepUp) ChooseRunPoint(kFollowing);
    // If the choice above found no way, it has just set the pet to idle, so a pet that must keep
    // up gets a second try here with the other bounds.
    if (_currentState == EMyPetState::idle && (mustKeepUp || Time::time() > _nextTimeToWalk)) {
        // Entering the following state clears the trail, so this choice can fall back on the
        // points around the target but not on remembered places.
        SetState(_lastFollowState);
        ChooseRunPoint(kSettingOff);
    }
    if (IsLeftBehind()) PlaceBehindTarget();
}

bool WorldMyPet::IsLeftBehind() const {
    return WorldUtil::IsFarAndbackward(*_target, object(), kLeftBehind);
}

// Leaves the last 4 units unchecked but tests at least 1: for points 10 apart the ray is 6 long,
// for points 3 apart it is 1. Hitting the target itself does not count as blocked.
bool WorldMyPet::IsFreeWay(Vec3 from, Vec3 to) const {
    constexpr float kUnchecked = 4;  // at the far end
    constexpr float kEyeHeight = 1.5f;
    const float length = std::max(Distance(from, to) - kUnchecked, 1.f);
    const auto hit = Physics::Raycast(from + kUp * kEyeHeight, Normalized(to - from), length);
    return !hit || &hit->collider->object() == _target;
}

Vec3 WorldMyPet::NearTarget(float ahead, float right) const {
    return _target->position() + _target->forward() * ahead + _target->right() * right;
}

// A blocked point leaves the previous run point in place.
bool WorldMyPet::TryRunPoint(Vec3 point) {
    if (!IsFreeWay(object().position(), point)) return false;
    _wpTarget = point;
    return true;
}

void WorldMyPet::ChooseRunPoint(RunBounds bounds) {
    for (int tries = 0; tries < 4; ++tries) {
        const float ahead = Random::Range(bounds.forwardMin, bounds.forwardMax);
        const float aside = Random::Range(bounds.sideMin, bounds.sideMax);
        if (TryRunPoint(NearTarget(ahead, Random::Range(0, 10) < 5 ? aside : -aside))) return;
        // Each failure pulls the range closer to the target. From 20 to 30 ahead, the four tries
        // use 20 to 30, 20 to 26, 20 to 22 and 17 to 18.
        if (bounds.forwardMin > (bounds.forwardMax -= 4)) bounds.forwardMin = bounds.forwardMax - 1;
        if (bounds.sideMin > (bounds.sideMax -= 0.5f)) bounds.sideMin = bounds.sideMax - 1;
    }
    std::vector<Vec3> fallbacks{NearTarget(4, 4), NearTarget(4, -4), _target->position()};
    // Newest places come first, so the pet picks up the target's trail at the latest spot it can
    // reach.
    fallbacks.insert(fallbacks.end(), _listTargetPosBuffer.rbegin(), _listTargetPosBuffer.rend());
    // The search stops at the first point TryRunPoint accepts, which is then the run point. If
    // none is free, the pet rests.
    if (std::ranges::none_of(fallbacks, [this](Vec3 point) { return TryRunPoint(point); })) SetState(EMyPetState::idle);
}

// Tests the way from the new place to the target, not from where the pet stands now, as it does
// not have to walk there.
bool WorldMyPet::TryPlace(Vec3 point) {
    if (!IsFreeWay(point, _target->position())) return false;
    object().SetPosition(point);
    return true;
}

// Tries right and then left for up to six gaps. Without a target, or with both sides blocked
// throughout, the pet stays where it is.
void WorldMyPet::PlaceBesideTarget() {
    for (int tries = 0; _target && tries < 6; ++tries) {
        const float gap = Random::Range(3.5f, 6.f);
        if (TryPlace(NearTarget(0, gap)) || TryPlace(NearTarget(0, -gap))) return;
    }
}

// Needs a target; Update has checked for one before Decide gets here. After three blocked places
// the pet stays put until a later decision.
void WorldMyPet::PlaceBehindTarget() {
    for (int tries = 0; tries < 3; ++tries) {
        const float behind = Random::Range(15.f, 25.f);
        if (TryPlace(NearTarget(-behind, Random::Range(-8.f, 8.f)))) return;
    }
}

void WorldMyPet::Move() {
    const float dt = Time::deltaTime();
    bool slows = true;
    if (_currentState != EMyPetState::idle && _target) {
        const float left = WUI_Util::DistanceXZ(object().position(), _wpTarget);
        if (left < kReached) Halt();
        // Between 8 and 2 units from the point the pet brakes while faster than 4, then covers the
        // rest at about that speed.
        slows = left < kReached || (left < kSlowingDistance && _currentSpeed > kSlowSpeed);
    }
    _currentSpeed = MoveTowards(_currentSpeed, slows ? 0 : maxSpeed, acceleration * dt);

    // The downward part is there even at speed 0, so a resting pet is still held to the ground.
    const Vec3 velocity = object().forward() * _currentSpeed + kDown * kFallSpeed;
    // Running into something sideways ends the run, and the next decision looks for another way.
    if (_characterController && _characterController->Move(velocity * dt).sides) Halt();
    if (_animator) _animator->SetFloat("speed", _currentSpeed / maxSpeed);
}

void WorldMyPet::Halt() {
    _currentSpeed = 0;
    SetState(EMyPetState::idle);
}

void WorldMyPet::Turn() {
    const Vec3 way = Flat(_wpTarget - object().position());
    // A zero direction has no rotation to look along. Height is left out, so the pet itself turns
    // about the vertical and the slope is left to its model.
    if (!_target || way == Vec3()) return;
    object().SetRotation(Slerp(object().rotation(), LookRotation(way), kTurnRate * Time::deltaTime()));
}

}  // namespace Kestrune
