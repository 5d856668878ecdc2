/*
 * Turns a horse's attributes into a top speed and a speed band, then moves throttle, speed and
 * stamina frame by frame. CalcForPlayer or CalcForRival has to come before the race frames, since
 * the drivers and UpdateStamina measure against the limits they set. Stamina acts back on speed
 * through impactedSpeedMax, which both Drive and DriveRival use as a cap, and GetTip decides
 * whether stamina drains, recovers or holds.
 */
#include "competitions/cross_country/cross_pace.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "player_data/horse/horse.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {
namespace {

constexpr float kNarrowestBand = 2;
constexpr float kLeastStamina = 0.1f;
constexpr float kDrainAtTopSpeed = 0.05f;  // a second
constexpr float kLeastRecovery = 0.2f;     // the share of the full rate just below the band
constexpr float kFaultLoss = 0.15f;
constexpr float kOverdrive = 1.1f;  // how far a throttle may pass its limit
constexpr float kThrottleRate = 1.1f, kSpeedRate = 0.7f;

constexpr float kLongestSprintDelay = 10;
constexpr float kRivalPlanSeconds = 20;
constexpr float kRivalTiredBelow = 0.65f;
constexpr float kRivalSlowest = 0.95f, kTiredRivalSlowest = 0.8f;  // of the band's lower end

}  // namespace

float CrossPace::GetAttrNormalizadoByMin(float attribute) {
    // Nothing is clamped, so a bonus that lifts an attribute past MAX_ATTR keeps raising whatever
    // is computed from the share.
    return (attribute - Horse::MIN_ATTR) / (Horse::MAX_ATTR - Horse::MIN_ATTR);
}

void CrossPace::Rest() {
    // A _timeSprintOn of 0 means that the marker has not been passed, so this also arms
    // PassSprintMarker for the next race.
    currentSpeed = _lastTimeAIChangePush = _timeSprintOn = 0;
    _currentStamina = 1;
}

void CrossPace::CalcBand(const Horse& horse, const FacilityBonus& bonus) {
    const auto share = GetAttrNormalizadoByMin;
    const float stamina = float(horse.stamina + bonus.stamina), mind = float(horse.mindfulnessCalc() + bonus.focus);
    float impulse = float(horse.impulse + bonus.power);
    impulse += _impactConfToImpulse * impulse * share(float(horse.confidenceCalc()));

    _maxSpeedCalc = maxSpeed + maxSpeed * _impactImpulseToSpeedMax * share(impulse);
    // With the default factors and every share at 1, the top speed is 70 * 1.24 = 86.8, the lower
    // end 86.8 * 0.825 = 71.6 and the upper end 71.6 * 1.05 = 75.2.
    _speedLimitMin = _maxSpeedCalc * (_limitSpeedBasic + _limitSpeedBasic * _impactStaminaToLimitMin * share(stamina));
    _speedLimitMax = _speedLimitMin + _speedLimitMin * _impactMindToLimitMax * share(mind);
}

void CrossPace::FinishBand() {
    // At the lowest mind the two ends coincide, and a rival's separate cuts can even swap them:
    // 52.5 and 52.5 may become 51.45 and 49.9. The upper end then moves to 53.45.
    _speedLimitMax = std::max(_speedLimitMax, _speedLimitMin + kNarrowestBand);
    _aiTimeToStartSprint = Random::Range(0.f, kLongestSprintDelay);
}

void CrossPace::CalcForPlayer(const Horse& horse, const FacilityBonus& bonus) {
    CalcBand(horse, bonus);
    FinishBand();
    _speedTarget = 0;
}

void CrossPace::CalcForRival(Horse& horse) {
    horse.CalculeAttrsAi();
    CalcBand(horse, {});
    for (float* limit : {&_speedLimitMax, &_speedLimitMin}) *limit -= *limit * Random::Range(0.02f, 0.05f);
    FinishBand();
    _speedTarget = Random::Range(kRivalSlowest * _speedLimitMin, kOverdrive * _speedLimitMax);
}

PaceTip CrossPace::GetTip() const {
    if (_speedTarget < _speedLimitMin) return PaceTip::tooSlow;
    return _speedTarget > _speedLimitMax ? PaceTip::tooFast : PaceTip::inBand;
}

float CrossPace::impactedSpeedMax() const {
    return _maxSpeedCalc * (1 - _impactSpeedStamina) + _currentStamina * _maxSpeedCalc * _impactSpeedStamina;
}

void CrossPace::UpdateStamina() {
    float rate = 0;
    if (GetTip() == PaceTip::tooFast) {
        // The drain grows with the excess: for an upper end of 55 and a top speed of 70, a
        // throttle of 62.5 costs 0.025 a second.
        rate = -kDrainAtTopSpeed * (_speedTarget - _speedLimitMax) / (_maxSpeedCalc - _speedLimitMax);
    } else if (GetTip() == PaceTip::tooSlow) {
        // Recovery falls from the full rate at a shut throttle to a fifth of it at the band's
        // edge, and inside the band the rate stays 0.
        rate = _staminaRecovery * Lerp(1.f, kLeastRecovery, _speedTarget / _speedLimitMin);
    }
    _currentStamina = std::clamp(_currentStamina + rate * Time::deltaTime(), kLeastStamina, 1.f);
}

void CrossPace::Drive(float drive) {
    const float step = (drive < 0 ? deAcceleration : acceleration) * Time::deltaTime();
    // The cap is worked out anew each frame, so falling stamina pulls the throttle down even when
    // drive is 0.
    _speedTarget = std::clamp(_speedTarget + drive * step * kThrottleRate, 0.f, kOverdrive * impactedSpeedMax());
    if (currentSpeed != _speedTarget) currentSpeed += std::copysign(step * kSpeedRate, _speedTarget - currentSpeed);
    currentSpeed = std::clamp(currentSpeed, 0.f, impactedSpeedMax());
}

void CrossPace::DriveRival() {
    const float now = Time::time();
    // Past the marker a rival makes no new plans: it holds its last throttle until its drawn delay
    // is over.
    if (_timeSprintOn > 0) {
        if (now >= _timeSprintOn + _aiTimeToStartSprint) _speedTarget = _maxSpeedCalc;
    } else if (now > _lastTimeAIChangePush + kRivalPlanSeconds) {
        _lastTimeAIChangePush = now;
        const float slowest = _currentStamina < kRivalTiredBelow ? kTiredRivalSlowest : kRivalSlowest;
        _speedTarget = Random::Range(slowest * _speedLimitMin, kOverdrive * _speedLimitMax);
    }
    _speedTarget = std::min(_speedTarget, impactedSpeedMax());
    currentSpeed = MoveTowards(currentSpeed, _speedTarget, acceleration * Time::deltaTime());
    currentSpeed = std::min(currentSpeed, impactedSpeedMax());
}

void CrossPace::Coast() {
    currentSpeed = std::clamp(currentSpeed - deAcceleration * Time::deltaTime(), 0.f, maxSpeed);
}

bool CrossPace::PassSprintMarker() {
    return std::exchange(_timeSprintOn, Time::time()) == 0;
}

void CrossPace::TakeFault() {
    // The loss is a share of what is left, so 0.8 becomes 0.68. It may dip below the floor until
    // UpdateStamina clamps it.
    _currentStamina -= _currentStamina * kFaultLoss;
}

}  // namespace Kestrune
