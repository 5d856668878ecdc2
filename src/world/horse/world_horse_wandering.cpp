// A horse left to itself: it waits at a waypoint, walks to a neighbouring one, and waits again.

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "world/horse/world_horse_control.h"
#include "world/motion/hoof_effects.h"
#include "world/routes/waypoint.h"

namespace Kestrune {
namespace {

constexpr float kReached = 4;
constexpr float kSlowingDistance = 8;
constexpr float kSlowSpeed = 4;

float DrawWait() {
    return Random::Range(8.f, 30.f);
}

}  // namespace

// Without a target, Wander picks one on its next run and draws a new wait, so a horse placed anew
// stands for a while first. An object without a Waypoint leaves it standing, as PickTarget then
// has nothing to choose from.
void WorldHorseControl::SetCurrentAIP(Object* aWP) {
    if (!aWP) return;
    _currentAIWP = aWP->Get<Waypoint>();
    _currentAIWP_Target = nullptr;
    // A horse placed anew has left the rider who stood by it.
    _aiCloseToRider = false;
}

void WorldHorseControl::SetAiCloseToRider(bool aValue) {
    _aiCloseToRider = aValue;
    // A fresh wait of 8 to 30 seconds halts even a walking horse. Wander holds the countdown while
    // the rider is close, so the wait runs in full once he has left.
    if (aValue) _timeToAiMove = DrawWait();
}

void WorldHorseControl::Wander() {
    if (_keepIdle) {
        _currentAIWP_Target = nullptr;
    } else {
        if (!_currentAIWP_Target) PickTarget();
        if (_timeToAiMove > 0 && !_aiCloseToRider) _timeToAiMove -= Time::deltaTime();
    }
    MoveWandering();
    TurnWandering();
}

void WorldHorseControl::PickTarget() {
    if (!_currentAIWP) return;
    std::vector<Ref<Waypoint>> open = _currentAIWP->neighbors;
    std::erase_if(open, [](const Waypoint* waypoint) { return !waypoint || waypoint->keptClear; });
    // There is still no target, so Wander tries again each frame until a neighbour is free.
    if (open.empty()) return;
    _currentAIWP_Target = open[Random::Range(0, int(open.size()))];
    _timeToAiMove = DrawWait();
    _aiMoveSpeedTarget = Random::Range(11.f, 20.f);
}

bool WorldHorseControl::walksToTarget() const {
    return _currentAIWP_Target && _timeToAiMove <= 0;
}

void WorldHorseControl::MoveWandering() {
    if (!walksToTarget()) {
        _currentSpeed = 0;
    } else if (const float left = Length(Flat(_currentAIWP_Target->object().position() - object().position()));
               left < kReached) {
        _currentSpeed = 0;
        // PickTarget either draws a new wait or finds no target. Both make walksToTarget false, so
        // the horse stands here.
        _currentAIWP = std::exchange(_currentAIWP_Target, nullptr);
        PickTarget();
    } else {
        const float change = left < kSlowingDistance && _currentSpeed > kSlowSpeed ? -deAcceleration : acceleration;
        _currentSpeed = std::clamp(_currentSpeed + change * Time::deltaTime(), 0.f, _aiMoveSpeedTarget);
    }

    RefreshAnimators();
    if (Advance(_characterController && !_characterController->grounded())) {
        _currentSpeed = 0;
        // The wait of a walking horse has already run out, so it heads back at once to the
        // waypoint it came from.
        _currentAIWP_Target = _currentAIWP;
    }
    UpdateDust(dusk, normalisedSpeed());
}

void WorldHorseControl::TurnWandering() {
    constexpr float kSettling = 0.2f, kBending = 0.6f, kBendPerDegree = 0.017f, kEagerness = 2.25f;
    if (walksToTarget()) {
        const Vec3 way = Normalized(Flat(_currentAIWP_Target->object().position() - object().position()));
        // Ten degrees off the line move the wanted bend by 0.17. The pose follows at 0.6 a second,
        // so it does not jump when the direction changes suddenly.
        const float bend = HorseAnimators::kStraight - kBendPerDegree * SignedAngle(way, object().forward(), kUp);
        _rotAnim = MoveTowards(_rotAnim, Clamp01(bend), kBending * Time::deltaTime());
        object().SetRotation(Slerp(object().rotation(), LookRotation(way), turnShare() * kEagerness));
    } else {
        _rotAnim = MoveTowards(_rotAnim, HorseAnimators::kStraight, kSettling * Time::deltaTime());
    }
    animators.SetFloat("Rotation", _rotAnim);
}

}  // namespace Kestrune
