#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace Kestrune {

/// Keeps the animators of a horse, its mane, its rider and its tack in step. Any of them may be missing.
class HorseAnimators {
public:
    static constexpr float kStraight = 0.5f;  ///< "Rotation" runs from 0, hard left, to 1, hard right.

    Ref<Animator> horseAnimator;
    Ref<Animator> crinaAnimator;
    Ref<Animator> riderAnimator;
    Ref<Animator> itemAnimator;
    std::string idleAlt = "idleAlt";  ///< The name of the bool that picks the other idle.
    bool isOnIdleAlt = false;         ///< A scene may set it, for a horse that begins in the other idle.

    /// Takes them by their objects' names from among the children of `horse`.
    void FindIn(Object& horse);

    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter);
    /// The mane has its own names for some parameters and states.
    void SetBool(std::string_view parameter, std::string_view maneParameter, bool value);
    void Play(std::string_view state, std::string_view maneState, float normalizedTime);
    void SetPlaybackSpeed(float speed, float maneSpeed);
    void SetPlaybackSpeed(float speed) { SetPlaybackSpeed(speed, speed); }

    /// Sends "Speed" and the playback speed, which wavers at a standstill so that idle horses drift apart.
    void SetGait(float normalisedSpeed, float playbackSpeed);
    /// Moves "Rotation" one frame's worth toward `target`.
    void TurnToward(float target);
    void Straighten();

    void PlayIdle();
    void SetIdleAlt(bool on);
    /// For a horse left to itself: tosses a coin for the other idle each time it comes to rest.
    void VaryIdle(bool moving);
    void ForgetRest() { _flagIdleAlt = false; }

private:
    /// Calls `use(animator, isMane)` for each that is there.
    template <class Use>
    void ForEach(const Use& use);

    float _currentRotationVar = kStraight;

    bool _flagIdleAlt = false;  ///< The coin was tossed for this rest.
};

}  // namespace Kestrune
