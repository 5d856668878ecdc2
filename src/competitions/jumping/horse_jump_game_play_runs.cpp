// How runs are set up, simulated and ended.
#include "competitions/horse_anim_helper.h"
#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/rivals.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "stable/facilities/world_facility_data.h"
#include "world/look/ui_util.h"
#include "world/look/world_custom_char.h"
#include "world/look/world_custom_char_data.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kStartSetBack = 4;
constexpr float kHandOverSeconds = 2.5f;
constexpr int kMostFaultsForCheers = 1;
constexpr int kJacketColours = 5;

MatchEvent& CurrentEvent() {
    return *MatchManager::instance().currentEvent;
}

void Applaud(Object* crowd) {
    AudioSource* applause = crowd ? crowd->Get<AudioSource>() : nullptr;
    if (applause && !applause->isPlaying()) applause->Play();
}

}  // namespace

// The height is kept because ConfigurateHorsePosition flattens the waypoints and has to add the
// horse's own height back.
void HorseJumpGamePlay::Awake() {
    _yOriginal = object().position().y;
    CollectAnimHelpers();
}

void HorseJumpGamePlay::Start() {
    _aplausosObject = Scene::Find("ApplauseOBJ");
    _aplausosObject2 = Scene::Find("ApplauseOBJ2");
}

// Rebuilds the list from scratch, so SetupHorse can call it again without duplicates. Inactive
// children are included because SetRider switches one of the two riders off, and that one must
// still be found for a later run.
void HorseJumpGamePlay::CollectAnimHelpers() {
    _animHelpersAux.clear();
    for (HorseAnimHelper* helper : object().GetAllInChildren<HorseAnimHelper>(Inactive::include)) {
        if (helper == animHelper) continue;
        _animHelpersAux.emplace_back(helper);
        const std::string name = Strings::Lower(helper->object().name);
        if (name == "rider_mounted") _riderMounted = helper->object();
        if (name == "f_rider_mounted") _f_RiderMounted = helper->object();
    }
}

void HorseJumpGamePlay::ConfigurateWayPoints(Object& aRoot) {
    _waypoints.clear();
    aRoot.Visit(Inactive::skip, [&](Object& waypoint) {
        if (&waypoint != &aRoot) _waypoints.emplace_back(waypoint);
    });
}

// Stands the horse `kStartSetBack` units before the first waypoint, facing the second. With flat
// points at x = 10 and x = 30 the way is 20 along x, so the start is at x = 6. The `at` calls
// throw when the route has fewer than two points.
void HorseJumpGamePlay::ConfigurateHorsePosition() {
    const Vec3 first = Flat(_waypoints.at(0)->position()), way = Flat(_waypoints.at(1)->position()) - first;
    _rotOriginal = LookRotation(way);
    _posOriginal = first - Normalized(way) * kStartSetBack + kUp * _yOriginal;
    StandAtStart();
}

/// Whatever the last run left is dropped: the horse may still be cantering out, or even be in the air.
void HorseJumpGamePlay::StandAtStart() {
    object().SetPosition(_posOriginal).SetRotation(_rotOriginal);
    _push = _pushTarget = _speed = 0;
    AimAtWaypoint(0);
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->Teleported();
    for (HorseAnimHelper* helper : object().GetAllInChildren<HorseAnimHelper>(Inactive::include)) helper->Setup();
}

// Unlike SetupHorseAI this does not call InitEvent, and ControleProva does nothing for a live run
// while `initEvent` is unset. `isPlayer` is written after BeginRun because only then is this
// horse's record the current one.
void HorseJumpGamePlay::SetupHorse(HorsePtr aHorse) {
    CollectAnimHelpers();
    BeginRun(std::move(aHorse), false);
    run().isPlayer = true;
    guideTrail.Restart();
}

// Tack and attributes come before BeginRun, which works out the run's attributes from the horse as
// it then is.
void HorseJumpGamePlay::SetupHorseAI(HorsePtr aHorse) {
    Rivals::LendTack(*aHorse);
    aHorse->CalculeAttrsAi();
    BeginRun(std::move(aHorse), true);
    run().InitEvent();
    SetRndPush();
    guideTrail.path.SetNoDestin();
}

// Shared opening of both kinds of run. The horse and its record must be in place first, since the
// steps after them work on both. The event's state changes near the end, so
// MatchManager::isPlaying turns true when the horse is already placed and dressed.
void HorseJumpGamePlay::BeginRun(HorsePtr horse, bool rival) {
    _horse = std::move(horse);
    _AIisPLaying = rival;
    if (!_horse->eventData) _horse->eventData = std::make_shared<HorseEventData>();
    run().Reset(false);
    _lastnumFaults = 0;
    _staminaCorrent = 1;
    _timeToJump = kNever;
    StandAtStart();
    CalcAttributes();
    Dress(rival);

    CurrentEvent().state = rival ? EEventState::aiPlaying : EEventState::humanPlaying;
    CurrentEvent().currentHorse = _horse;
}

void HorseJumpGamePlay::CalcAttributes() {
    WorldFacilityData facilities(facilitiesConfig);
    facilities.Load();
    const FacilityBonus bonus = facilities.GetBonus();
    const Horse& horse = *_horse;
    _attributes = {.stamina = float(horse.stamina + bonus.stamina),
                   .impulse = float(horse.impulse + bonus.power),
                   .mind = float(horse.mindfulnessCalc() + bonus.focus),
                   .confidence = float(horse.confidenceCalc()),
                   .condition = float(horse.conditionCalc())};

    // Half of a value is certain and the other half scales with condition: 80 shows as 80 at
    // condition 100 and as 60 at condition 50. This feeds only the text of `textAttrOld`, not the
    // run.
    const auto inForm = [this](int value) { return float(value) * (0.5f + 0.5f * _attributes.condition / 100); };
    WUI_Util::SetText(textAttrOld, fmt::format("Old Stam:{:.2f}\nimpulse:{:.2f}\nMind:{:.2f}\n", inForm(horse.stamina),
                                               inForm(horse.impulse), inForm(horse.mindfulness)));
    WUI_Util::SetText(textAttr, fmt::format("Stam : {:.2f}\nPower: {:.2f}\nFocus: {:.2f}\n", _attributes.stamina,
                                            _attributes.impulse, _attributes.mind));
}

void HorseJumpGamePlay::Dress(bool rival) {
    const ProfileData& profile = ProfileData::instance();
    // The upper bound of the integer range is excluded, hence the + 1, here and for the jacket
    // colours.
    const int gender = rival ? Random::Range(int(EGender::male), int(EGender::female) + 1) : profile.gender;
    if (useMk8Model) {
        WUI_Util::SetupHorseDetailRoot(&object(), _horse.get());
        WUI_Util::SetItemsRoot(&object(), _horse.get(), !rival);
        if (WorldCustomCharData::instance().loaded) SetRider(gender, rival);
    } else {
        UIUtil::SetupHorseDetailRoot(&object(), _horse.get());
        UIUtil::SetupHorseItemsRoot(&object(), _horse.get());
        UIUtil::SetJokeyDetailGPRoot(&object(), EGender(gender),
                                     rival ? Random::Range(1, kJacketColours + 1) : profile.color);
    }
}

void HorseJumpGamePlay::SetRider(int gender, bool rival) {
    const bool female = gender == int(EGender::female);
    SetActive(_riderMounted, !female);
    SetActive(_f_RiderMounted, female);
    Object* rider = female ? _f_RiderMounted : _riderMounted;
    if (WorldCustomChar* binder = WorldCustomChar::instance) {
        rival ? binder->BindModelRandom(rider, true, gender) : binder->BindModel(rider, true);
    }
}

// Takes a run to its end in three stages: it keeps the clock while fences remain, books the finish
// once, then hands over after a pause. A simulated run skips the check for a live match and the
// pause, so one call does it all.
void HorseJumpGamePlay::ControleProva(bool simulated) {
    if (!simulated && !(run().initEvent && MatchManager::instance().isPlaying())) return;
    MatchEvent& event = CurrentEvent();
    if (controlTurn && event.state == EEventState::humanPlaying) guideTrail.Follow(_waypoints, run().obstaculos);
    // A simulated run comes with all its fences counted, so it gets past this and keeps the time
    // drawn for it.
    if (run().obstaculos < event.numObstacle) {
        run().totalSeconds = Time::time() - run().startTime;
        return;
    }

    // The exchange lets this block run once, although later calls come back here during the pause;
    // otherwise `numHorsesEnd` would grow with each. A finish at 100 s hands over after 102.5 s.
    if (!std::exchange(run().completeEvent, true)) {
        if (!simulated) Applaud(run().faults > kMostFaultsForCheers ? _aplausosObject2 : _aplausosObject);
        ++event.numHorsesEnd;
        _timeToNextHorse = Time::time() + kHandOverSeconds;
        _pushTarget = pushMin;
        if (event.isTrain) _push = 0;
    }
    if (!simulated && Time::time() <= _timeToNextHorse) return;
    // Set before EndJump, which replaces it with the state that follows the ranking. In training
    // EndJump returns at once and this state stays.
    event.state = EEventState::horseSelection;
    if (event.numHorsesEnd == event.numHorses) event.EndJump();
    _pushTarget = 0;
}

void HorseJumpGamePlay::SimulateHorse(HorsePtr aHorse) {
    // The record is reset first because the draw adds to its faults instead of setting them.
    aHorse->eventData->Reset(false);
    aHorse->eventData->InitEvent();
    Simulate(std::move(aHorse), true);
}

void HorseJumpGamePlay::Simulate(HorsePtr horse, bool endRun) {
    _simulatedRuns.Draw(*horse, CurrentEvent());
    _horse = std::move(horse);
    if (endRun) ControleProva(true);
}

// The record is not reset, so faults made before the skip stay and the drawn ones are added to
// them, while the time is replaced.
void HorseJumpGamePlay::SkipHorse() {
    Simulate(_horse, true);
    _push = _pushTarget = 0;
}

// Finished horses keep their results; the rest are drawn, the player's included. Completion and
// count are booked here because ControleProva is bypassed: it could call EndJump, which reorders
// `horses` while the loop walks it.
void HorseJumpGamePlay::SkipToResults() {
    MatchEvent& event = CurrentEvent();
    for (const HorsePtr& horse : event.horses) {
        if (horse->eventData->completeEvent) continue;
        Simulate(horse, false);
        horse->eventData->completeEvent = true;
        ++event.numHorsesEnd;
    }
    event.EndJump();
}

}  // namespace Kestrune
