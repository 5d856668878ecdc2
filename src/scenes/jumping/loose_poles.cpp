/*
 * Moves the visible poles of a fence by the state of its bar. While the bar stands, LateUpdate
 * hangs them again whenever its height changes or it has been put back. When it is knocked, Strike
 * picks the poles to fall once, and Tumble moves those for just over a second, by formula and not
 * by physics.
 */
#include "scenes/jumping/loose_poles.h"

#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_obstacle.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Kestrune {
namespace {

// A hair above the poles' radius of 0.25, so that they lie on the ground and not in it.
constexpr float kRestingHeight = 0.26f;
constexpr float kTuckedHooves = 1.5f;  ///< Above the horse's origin.
constexpr float kGravity = 9.8f * kUnitsPerMetre, kDownwardKick = 5;
constexpr float kRollSeconds = 1.1f;
constexpr float kThrowPerHeight = 1.7f;  ///< How far a pole gets for each unit of the height that it hung at.
constexpr float kSlewDegrees = 17, kDipDegrees = 9;

}  // namespace

LoosePoles::LoosePoles(MatchObstacle& bar) : _bar(bar) {}

void LoosePoles::Add(Object& pole, float share, float along) {
    _poles.push_back({pole, share, along});
}

void LoosePoles::LateUpdate() {
    if (_bar->knocked()) {
        if (!std::exchange(_down, true)) Strike();
        if (_secondsDown < kRollSeconds) Tumble();
    } else if (std::exchange(_down, false) || _barHeight != _bar->object().position().y) {
        // `_barHeight` starts at 0, so the first frame with a raised bar comes here too and hangs
        // the poles.
        Hang();
    }
}

void LoosePoles::Hang() {
    _barHeight = _bar->object().position().y;
    for (const Pole& pole : _poles) {
        pole.object->SetLocalPosition({0, _barHeight * pole.share, pole.along}).SetLocalRotation({});
    }
}

void LoosePoles::Strike() {
    const float hooves = Scene::FindFirst<HorseJumpGamePlay>()->object().position().y + kTuckedHooves;
    // With the bar at 6 and the hooves at 4, a pole at share 0.8 hangs at 4.8 and falls, while one
    // at 0.55 hangs at 3.3 and stays.
    for (Pole& pole : _poles) pole.struck = pole.share > 0.9f || _barHeight * pole.share > hooves;
    _secondsDown = 0;
}

void LoosePoles::Tumble() {
    const float seconds = _secondsDown += Time::deltaTime();
    // Fast at first and then slowing: halfway through the time, 0.875 of the way is done. The
    // clamp makes the last frame end at exactly 1.
    const float rolled = 1 - std::pow(1 - Clamp01(seconds / kRollSeconds), 3.f);
    const float fallen = (kDownwardKick + kGravity * seconds / 2) * seconds;
    float side = 1;
    for (const Pole& pole : _poles) {
        // Flipped before the skip, so a pole's side depends on its place in the list and not on
        // which others were struck.
        side = -side;
        if (!pole.struck) continue;
        const float hung = _barHeight * pole.share, height = std::max(hung - fallen, kRestingHeight);
        const float dropped = InverseLerp(hung, kRestingHeight, height);
        pole.object->SetLocalPosition({side * rolled, height, pole.along + hung * kThrowPerHeight * rolled});
        // The sine is 0 at both ends of the drop, so a pole dips on its way and lands level.
        // Meanwhile it makes a quarter turn about its length.
        pole.object->SetLocalRotation(
            Euler(0, side * kSlewDegrees * rolled * pole.share, side * kDipDegrees * std::sin(kPi * dropped)) *
            Euler(90 * dropped, 0, 0));
    }
}

}  // namespace Kestrune
