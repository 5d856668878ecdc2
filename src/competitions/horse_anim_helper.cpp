/*
 * Turns the push of a horse into a gait, a lean and a playback speed for the animator. Update
 * first reads the animator's state, and the jump flag and playback time it stores are what CanJump
 * and the accessors answer from until the next frame. The gait and lean approach their targets
 * gradually, so a sudden change of push or direction does not snap the pose.
 */
#include "competitions/horse_anim_helper.h"

#include "competitions/pushed_horse.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr std::string_view kJumpState = "Base.jumping";
constexpr float kNextJumpFrom = 0.64f;
constexpr float kTakeOffPlayback = 0.8f, kJumpQuickening = 0.5f;
constexpr float kWalk = 0.1f, kRun = 0.5f, kFastRun = 1;  // of "Speed"
// An angle of 10 degrees aims for 0.5 - 0.25 = 0.25, and 20 degrees or more to the left for 0. At
// 0.3 a second, leaning from 0.5 to 0.25 takes about 0.83 seconds.
constexpr float kStraight = 0.5f, kLeanPerDegree = 0.025f, kLeanPerSecond = 0.3f;

}  // namespace

void HorseAnimHelper::Awake() {
    _anmtr = object().Get<Animator>();
}

void HorseAnimHelper::Start() {
    for (PushedHorse* horse : object().root().GetAllInChildren<PushedHorse>()) {
        // The first active horse found wins. With none, Update takes the push as 0.
        if (!_horse && horse->isActiveAndEnabled()) _horse = horse;
    }
}

void HorseAnimHelper::Setup() {
    _isJumping = false;
    _speed = 0;
    if (!_anmtr) return;
    // A jump still pending would otherwise start out of the idle state.
    _anmtr->ResetTrigger("Ajump");
    _anmtr->Play("Base.idle");
}

bool HorseAnimHelper::CanJump() const {
    return !_isJumping || _playbackTime > kNextJumpFrom;
}

void HorseAnimHelper::SetJump() {
    if (_anmtr->currentState().IsName(kJumpState)) {
        _anmtr->Play(kJumpState);
    } else {
        _anmtr->SetTrigger("Ajump");
    }
}

void HorseAnimHelper::Update() {
    const AnimatorStateInfo state = _anmtr->currentState();
    _playbackTime = Repeat(state.normalizedTime, 1);
    _isJumping = state.IsName(kJumpState);

    const float push = _horse ? _horse->push() : 0, seconds = Time::deltaTime();
    // The value changes by 1 a second, so going from standing to kRun takes half a second.
    _speed = MoveTowards(_speed, GaitOf(std::abs(push)), seconds);
    _rotatK = MoveTowards(_rotatK, Clamp01(kStraight - kLeanPerDegree * _angleFromWayPoint), kLeanPerSecond * seconds);
    _anmtr->SetFloat("Speed", _speed);
    _anmtr->SetFloat("Rotation", _rotatK);
    _anmtr->speed = _isJumping ? kTakeOffPlayback + _playbackTime * kJumpQuickening : PlaybackSpeedOf(std::abs(push));

    // A horse that backs plays its gait in reverse. No transition is taken before a state's start, so its time wraps.
    if (push < 0 && !_isJumping) _anmtr->speed = -_anmtr->speed;
    // A time of -0.25, for example, resumes at 0.75.
    if (state.normalizedTime < 0) _anmtr->Play(state.name, _playbackTime);
}

float HorseAnimHelper::GaitOf(float push) const {
    if (push >= pushStartRuningFast) return kFastRun;
    if (push >= pushStartRuning) return kRun;
    return push >= pushStartWalk ? kWalk : 0;
}

float HorseAnimHelper::PlaybackSpeedOf(float push) const {
    // The share starts again at the running threshold: with the defaults, push 5 and push 26.5
    // both give 0.5 and a speed of 1.45, while push 10 gives 0.9.
    const float share = push < pushStartRuning ? push / pushStartRuning
                                               : (push - pushStartRuning) / (pushStartRuningFast - pushStartRuning);
    return animSpeedMin + share * (animSpeedMax - animSpeedMin);
}

}  // namespace Kestrune
