/*
 * Counts the horse through a fence once per pass: OnTriggerEnter latches `_passou`, Update
 * releases it when ShouldRearm allows, and crossing without a jump brings a fault.
 */
#include "competitions/jumping/match_fence.h"

#include "competitions/jumping/horse_event_data.h"

namespace Kestrune {

void MatchFence::Update() {
    if (ShouldRearm()) _passou = false;
}

void MatchFence::OnTriggerEnter(Collider& other) {
    constexpr float kQuietSeconds = 1.1f;
    if (_passou || !_cavaloCorrente || !IsHorseOnCourse(other)) return;
    _passou = true;
    HorseEventData& run = *_cavaloCorrente->eventData;
    ++run.obstaculos;
    if (!run.isJumping) Fault(kQuietSeconds);
}

}  // namespace Kestrune
