// How the horse moves. Its runs are begun and ended in horse_jump_game_play_runs.cpp.
#include "competitions/jumping/horse_jump_game_play.h"

#include "competitions/horse_anim_helper.h"
#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/way_point_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kSlowingPerSecond = 2;
constexpr float kSteeringDegreesPerSecond = 40;
constexpr float kTurnRate = 1.6f;  ///< Of the turn still to make, a second.
constexpr float kHeadingHeldWithin = 34;
constexpr float kNearestLookAhead = 58, kFarthestLookAhead = 64;

// Applies to jumps by touch; the space bar does not wait for it.
constexpr float kSecondsBetweenTaps = 0.2f;
constexpr float kJumpEffort = 7.5f;  ///< Over the horse's stamina, this is what a jump costs.
constexpr float kLeastRelief = 0.01f, kMostRelief = 0.03f;
constexpr float kHeightPerMetre = 2.95f, kMetresAtNoHeight = 0.25f;  ///< For the designers' figure.

// A rival jumps after covering the distance to the marked waypoint, over a divisor, at its push.
constexpr float kEarliestDivisor = 6.1f, kLatestDivisor = 5.2f, kReactionSeconds = 0.05f;
constexpr float kDoubleHeight = 0.37f, kLeastRivalHeight = 0.18f, kMostRivalHeight = 0.72f;
constexpr float kTalentPerPush = 75, kRivalTopPushShare = 0.85f;
constexpr float kSecondsToNoticeFault = 0.2f, kRestedStamina = 0.75f;

// False when there is no event at all.
bool InState(EEventState state) {
    const MatchEventPtr& event = MatchManager::instance().currentEvent;
    return event && event->state == state;
}

}  // namespace

template <class Use>
void HorseJumpGamePlay::ForEachAnimHelper(const Use& use) {
    // Called without a test, so animHelper must be set before a horse is ridden.
    use(*animHelper);
    for (HorseAnimHelper* helper : _animHelpersAux) {
        if (helper && helper->isActiveAndEnabled()) use(*helper);
    }
}

// The push is settled before the move that uses its speed, and the height is set after the move.
// TryJump comes after ProceedJump, so the arc of a new jump is first applied in the next frame.
void HorseJumpGamePlay::Update() {
    if (!_horse) return;
    MatchManager::instance().isPlaying() ? SetPush(Input::Vertical()) : ReduceSpeed();
    MoveHorse();
    if (isJumping()) {
        ProceedJump();
    } else if (std::exchange(_needCheckY, false)) {
        // Runs once after a jump, because the last animated frame may have left the horse a little
        // above the ground.
        SetHeight(_yOriginal);
    }
    run().isJumping = isJumping();
    RecoverStamina();
    TryJump();
    UpdateSound();
    ControleProva(false);
}

void HorseJumpGamePlay::SetPushTouch(int aValue) {
    if (_horse && !_AIisPLaying) SetPush(float(aValue));
}

void HorseJumpGamePlay::SetPush(float input) {
    if (_AIisPLaying) {
        // A rival stands until its clock has started.
        if (!run().initEvent) return;
        // Closes a share of the gap in each frame: from 20 towards 30, a frame of 0.02 seconds
        // adds 0.2, and the gain shrinks as the gap does.
        _push += (_pushTarget - _push) * Time::deltaTime();
    } else {
        // The player's clock starts with the first forward input and not with the start of the
        // turn, so waiting at the start costs no time.
        if (input > 0 && InState(EEventState::humanPlaying)) run().InitEvent();
        // Only a horse that has set off keeps to the least push, and none goes backward.
        const bool moving = _push > 0;
        // The moving flag has to be taken before this call, which can change the push.
        Urge(input);
        _push = std::max(_push, moving ? pushMin : 0);
    }
    // Lifts a first small push straight to pushMin, so no horse creeps at less.
    if (_push > 0) _push = std::clamp(_push, pushMin, pushMaximo);
    _speed = SpeedOfPush();
}

void HorseJumpGamePlay::ReduceSpeed() {
    _push = std::max(_push - kSlowingPerSecond * Time::deltaTime(), 0.f);
    _speed = _push * speedFator;
}

void HorseJumpGamePlay::MoveHorse() {
    Object& body = object();
    // Taken before the horse is turned below, so this frame still moves along the old heading.
    const Vec3 stride = body.forward() * Time::deltaTime() * _speed;
    NavigateTowardsWaypoint();
    ReactToFaults();
    body.SetPosition(body.position() + stride);

    // Measured on the flat, so the height of a jump does not affect the lean.
    const float angle = SignedAngle(Flat(_targetPoint - body.position()), body.forward(), kUp);
    ForEachAnimHelper([angle](HorseAnimHelper& helper) { helper.SetAngleFromWayPoint(angle); });
}

void HorseJumpGamePlay::NavigateTowardsWaypoint() {
    Object& body = object();
    // A steering player leaves here, so the waypoints below do not advance in such a run.
    if (controlTurn && !_AIisPLaying) {
        return body.Rotate(kUp, Input::Horizontal() * kSteeringDegreesPerSecond * Time::deltaTime());
    }

    const Vec3 way = _targetPoint - body.position();
    const float distance = Length(way);
    // Nearer than this the heading is held, since a close target would swing the horse round
    // sharply.
    if (distance > kHeadingHeldWithin) {
        // Turns by a share of what is left: about 3.2 percent in a frame of 0.02 seconds.
        body.SetRotation(Slerp(body.rotation(), LookRotation(Flat(way)), kTurnRate * Time::deltaTime()));
    }
    if (distance >= distForAiJump) return;

    const auto* mark = _waypoints[_currentWaypoint]->Get<WayPointSetup>();
    // The push is a divisor below, so a standing horse plans no jump.
    if (mark && mark->enabled() && mark->salto && _push > 0) {
        // At distance 61 and push 40, the jump falls between 61 / 6.1 / 40 + 0.05 = 0.30 and 61 /
        // 5.2 / 40 + 0.05 = 0.34 seconds from now.
        _timeToJump = Time::time() + Random::Range(distance / kEarliestDivisor, distance / kLatestDivisor) / _push +
                      kReactionSeconds;
        _nextIsDuplo = mark->duplo;
    }
    // After the last waypoint the index wraps to 0, which the next line takes as the end of the
    // route.
    AimAtWaypoint((_currentWaypoint + 1) % _waypoints.size());
    if (_currentWaypoint == 0) _pushTarget = 0;
}

void HorseJumpGamePlay::AimAtWaypoint(std::size_t index) {
    _currentWaypoint = index;
    // The ground's height replaces the waypoint's own, so a route object may stand at any height.
    _targetPoint = Flat(_waypoints[index]->position()) + kUp * _yOriginal;
}

void HorseJumpGamePlay::SetHeight(float y) {
    object().SetPosition(Flat(object().position()) + kUp * y);
}

void HorseJumpGamePlay::ProceedJump() {
    _needCheckY = true;
    const float played = animHelper->playbackTime(), y = object().position().y;
    // The rise goes on into the top of the arc, so that the full height is reached at any frame rate.
    if (played < normalizedDescida) {
        // During the rise the height never drops. With the default apex of 0.27, a playback time
        // of 0.135 asks for half the jump's height.
        SetHeight(std::max(y, _yOriginal + InverseLerp(0, normalizedApice, played) * _saltoAltura));
    } else {
        const float left = InverseLerp(normalizedDescidaFinal, normalizedDescida, played);
        // During the fall the height never rises. With the defaults, 0.585 lies halfway between
        // 0.79 and 0.38 and leaves half the height; from 0.79 on, the horse is on the ground.
        SetHeight(std::min(y, _yOriginal + std::max(left * _saltoAltura, 0.f)));
    }
}

void HorseJumpGamePlay::RecoverStamina() {
    if (isJumping()) return;
    // With stamina 75 and the default factor, push 50 recovers 0.01 a second, while a standing
    // horse, counted as push 1, recovers 0.5.
    const float effort = (_push == 0 ? 1 : _push) * staminaRecuperaFator;
    _staminaCorrent =
        std::clamp(_staminaCorrent + Time::deltaTime() * float(_horse->stamina) / effort, staminaMin, staminaMax);
}

void HorseJumpGamePlay::TryJump() {
    if (InState(EEventState::aiPlaying)) {
        // The time is kNever until a marked waypoint is reached, so a rival does not jump without
        // a plan.
        if (Time::time() >= _timeToJump) Jump(true);
    } else if (!_AIisPLaying && run().initEvent && Input::GetKeyDown("space")) {
        Jump(false);
    }
}

void HorseJumpGamePlay::SetJumpTouch() {
    if (_horse && !_AIisPLaying && run().initEvent && Time::time() >= _timeMinToNextPlayerJump) Jump(false);
}

void HorseJumpGamePlay::Jump(bool rival) {
    // A refused jump leaves _timeToJump as it is, so a rival whose moment has come tries again in
    // the next frame.
    if (!animHelper->CanJump() || InState(EEventState::horseSelection)) return;
    _timeMinToNextPlayerJump = Time::time() + kSecondsBetweenTaps;
    _timeToJump = kNever;
    if (audioJump) audioJump->Play();
    ForEachAnimHelper([](HorseAnimHelper& helper) { helper.SetJump(); });

    // The height is drawn before the stamina is charged, so a jump is weakened by earlier efforts
    // and not by its own.
    _saltoAltura = Jump3(rival);
    if (rival) _saltoAltura += (_nextIsDuplo ? kDoubleHeight : 0) + Random::Range(kLeastRivalHeight, kMostRivalHeight);
    // With stamina 75 the cost is 0.1 less 0.01 to 0.03. The result may fall below staminaMin
    // until RecoverStamina clamps it after the jump.
    _staminaCorrent -= kJumpEffort / float(_horse->stamina) - Random::Range(kLeastRelief, kMostRelief);
    distForAiJump = Random::Range(kNearestLookAhead, kFarthestLookAhead);
}

float HorseJumpGamePlay::Jump3(bool rival) {
    const float height =
        DrawJumpHeight(_attributes, rival ? rivalJump : playerJump, _staminaCorrent, staminaImpactFator);
    // A height of 2.95 is shown as 1.25.
    WUI_Util::SetText(textJumpAltura, fmt::format("Jump Height: {:.2f}", height / kHeightPerMetre + kMetresAtNoHeight));
    return height;
}

void HorseJumpGamePlay::SetRndPush() {
    const float talent = _attributes.stamina + _attributes.mind + _attributes.confidence + _attributes.impulse;
    // Attributes that add up to 300 put 4 on top of the random part. Outside play the target is 0.
    _pushTarget = MatchManager::instance().isPlaying()
                      ? talent / kTalentPerPush + Random::Range(pushMinAI, pushMaximo * kRivalTopPushShare)
                      : 0;
}

void HorseJumpGamePlay::ReactToFaults() {
    if (!_AIisPLaying) return;
    // The count is compared and then stored, so a new fault slows the rival once, after a short
    // delay, like a rider who needs a moment to notice.
    if (run().faults != _lastnumFaults && Time::time() - run().timeLastFault > kSecondsToNoticeFault) {
        _pushTarget = pushMinAI;
        _lastnumFaults = run().faults;
    }
    if (MatchManager::instance().isPlaying() && _push == pushMinAI && _staminaCorrent > kRestedStamina) SetRndPush();
}

}  // namespace Kestrune
