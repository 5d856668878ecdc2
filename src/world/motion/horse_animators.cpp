/*
 * Sends the same parameters, states and playback speeds to up to four animators, so that horse,
 * mane, rider and tack move as one. FindIn fills the references by object name, and the setters go
 * through ForEach, which skips missing animators and marks the mane. The gait, turning and idle
 * methods are built on those setters and keep the current rotation and the state of the idle
 * between calls.
 */
#include "world/motion/horse_animators.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kIdleWaver = 0.3f;
constexpr float kTurnRate = 0.6f;  // of "Rotation", a second

}  // namespace

template <class Use>
void HorseAnimators::ForEach(const Use& use) {
    for (Animator* animator : {horseAnimator.get(), riderAnimator.get(), itemAnimator.get()}) {
        if (animator) use(*animator, false);
    }
    if (crinaAnimator) use(*crinaAnimator, true);
}

void HorseAnimators::FindIn(Object& horse) {
    // The mane is tested first, so a name with both "crina" and "horse_mk8" counts as mane. If
    // several objects match one role, the last one found is kept.
    for (Animator* animator : horse.GetAllInChildren<Animator>(Inactive::include)) {
        const std::string name = Strings::Lower(animator->object().name);
        if (Strings::Contains(name, "crina")) {
            crinaAnimator = animator;
        } else if (Strings::Contains(name, "horse_mk8")) {
            horseAnimator = animator;
        } else if (Strings::Contains(name, "rider")) {
            riderAnimator = animator;
        } else if (Strings::Contains(name, "items")) {
            itemAnimator = animator;
        }
    }
}

void HorseAnimators::SetFloat(std::string_view parameter, float value) {
    ForEach([&](Animator& animator, bool) { animator.SetFloat(parameter, value); });
}

void HorseAnimators::SetTrigger(std::string_view parameter) {
    // A hidden animator would keep the trigger, and act on it when it is next shown.
    ForEach([&](Animator& animator, bool) {
        if (animator.isActiveAndEnabled()) animator.SetTrigger(parameter);
    });
}

void HorseAnimators::SetBool(std::string_view parameter, std::string_view maneParameter, bool value) {
    ForEach([&](Animator& animator, bool isMane) { animator.SetBool(isMane ? maneParameter : parameter, value); });
}

void HorseAnimators::Play(std::string_view state, std::string_view maneState, float normalizedTime) {
    ForEach([&](Animator& animator, bool isMane) { animator.Play(isMane ? maneState : state, normalizedTime); });
}

void HorseAnimators::SetPlaybackSpeed(float speed, float maneSpeed) {
    ForEach([&](Animator& animator, bool isMane) { animator.speed = isMane ? maneSpeed : speed; });
}

void HorseAnimators::SetGait(float normalisedSpeed, float playbackSpeed) {
    SetFloat("Speed", normalisedSpeed);
    // The waver is drawn anew in each call at speed 0: a playback speed of 1 becomes something
    // from 0.7 to 1.3.
    SetPlaybackSpeed(playbackSpeed + (normalisedSpeed == 0 ? Random::Range(-kIdleWaver, kIdleWaver) : 0));
}

void HorseAnimators::TurnToward(float target) {
    // At 0.6 a second, going from straight to hard right takes about 0.83 seconds. Straighten
    // skips the easing and resets the stored value too, so the next turn starts from the middle.
    _currentRotationVar = MoveTowards(_currentRotationVar, target, kTurnRate * Time::deltaTime());
    SetFloat("Rotation", _currentRotationVar);
}

void HorseAnimators::Straighten() {
    _currentRotationVar = kStraight;
    SetFloat("Rotation", kStraight);
}

void HorseAnimators::PlayIdle() {
    SetIdleAlt(false);
    // A jump trigger still waiting would otherwise pull the horse out of the idle just started.
    ForEach([](Animator& animator, bool) { animator.ResetTrigger("Ajump"); });
    Play("Base.idle", "Base.idle", 0);
}

void HorseAnimators::SetIdleAlt(bool on) {
    isOnIdleAlt = on;
    SetBool(idleAlt, idleAlt, on);
}

void HorseAnimators::VaryIdle(bool moving) {
    if (moving) {
        if (isOnIdleAlt) SetIdleAlt(false);
        // Moving re-arms the draw; ForgetRest does the same without a move.
        _flagIdleAlt = false;
    } else if (!std::exchange(_flagIdleAlt, true) && Random::Range(1, 11) > 5) {
        SetIdleAlt(true);
    }
}

}  // namespace Kestrune
