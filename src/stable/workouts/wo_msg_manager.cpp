/*
 * Watches the loaded setup and brings up the coach's three panels. A scene load only leaves a name
 * behind; Update hands it to the message check once there is a setup and the advice panel is down.
 * On a slower beat Update also polls the builds and the workout timer, each of which must first be
 * seen running before its end is news. Every panel has its own flag, raised by the method that
 * shows it and dropped by Lower.
 */
#include "stable/workouts/wo_msg_manager.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/slide.h"
#include "engine/ui/widgets.h"
#include "player_data/messages/message_table.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/fsounds.h"
#include "stable/workouts/workout_config.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kNewsDelay = 0.1f;
// A workout of 60 seconds is announced from 59.4 seconds on.
constexpr float kAsGoodAsDone = 0.99f;
constexpr Message kGains{"Power: {}% \nStamina: {}% \nFitness: {}% \nFocus: {}% \n",
                         "力量：{}% \n耐力：{}% \n体能：{}% \n专注：{}% \n"};

}  // namespace

void WOMsgManager::Awake() {
    object().KeepAcrossScenes();
}

void WOMsgManager::OnEnable() {
    // Only the latest name is kept: a scene loaded while another name still waits replaces it.
    Scene::onLoaded.Add(this, [this](const std::string& name) { _sceneNameToCheck = name; });
}

void WOMsgManager::OnDisable() {
    Scene::onLoaded.Remove(this);
}

void WOMsgManager::Update() {
    WorkoutSetup* setup = WorkoutConfig::loadedSetup();
    if (!setup) return;
    // The name is emptied as it is handed over, so one load counts as one entry and not as one per
    // frame.
    if (!_isUp && !_sceneNameToCheck.empty()) checkMsgs(std::exchange(_sceneNameToCheck, {}));

    _checkTime -= Time::deltaTime();
    if (_checkTime > 0) return;
    checkFacility(*setup);
    checkWorkout(setup->workoutTime);
    _checkTime = kCheckSeconds;
}

bool WOMsgManager::canShow(const WOMsg& aMsg) const {
    const WorkoutSetup* setup = WorkoutConfig::loadedSetup();
    // The best coach alone decides: with coach 3 hired, messages that ask for 1 or 2 pass too.
    return setup && aMsg.coach >= ECoachRequisit::c0 && int(aMsg.coach) <= setup->bestCoach();
}

void WOMsgManager::checkMsgs(const std::string& aSceneName) {
    bool shown = false;
    for (WOMsg& msg : msgs) {
        if (msg.ignore || msg.id.empty() || msg.textMsg().empty() || !msg.BelongsTo(aSceneName)) continue;
        if (msg.repeat < 1 || !canShow(msg)) continue;
        // Entries are counted even after another message has been shown in this pass. The one
        // passed over has used up no showing, so it is still due at the next entry.
        if (!msg.isOver()) msg.CountEntry();
        msg.ignore = msg.isOver();
        shown = shown || showMsg(msg);
    }
}

bool WOMsgManager::showMsg(WOMsg& aMsg) {
    // With the default figures a message shown at entry 1 is next due at 1 + 1 + 1 = 3, and is
    // then over after its two showings.
    if (!aMsg.isTimeToShow()) return false;
    aMsg.CountShowing();
    if (!textMsg) return false;
    textMsg->text = aMsg.textMsg();
    configCoach();
    PanelUp(float(aMsg.delay));
    // It waits as long as the panel does, so that sound and slide begin together.
    StartRoutine(PlayCoahMsgSound(float(aMsg.delay)));
    return true;
}

Routine WOMsgManager::PlayCoahMsgSound(float aDelay) {
    co_await Seconds{aDelay};
    FSounds::instance().PlaySound(ESoundType::coachMsg);
}

void WOMsgManager::configCoach() {
    // Needs a loaded setup, which Update makes sure of before its checks lead here. The result, 0
    // to 3, is the index of the portrait.
    const int coach = WorkoutConfig::loadedSetup()->bestCoach();
    const Sprite& portrait = *std::array{&spriteCoach0, &spriteCoach1, &spriteCoach2, &spriteCoach3}[coach];
    for (Image* image : {imgCoach, imgCoachWorkout, imgCoacFacility}) WUI_Util::SetSPrite(image, portrait);
    WUI_Util::SetText(textCoachName, WorkoutConfig::instance->coachName(coach));
}

void WOMsgManager::checkFacility(WorkoutSetup& setup) {
    if (_currentBuild) {
        if (!_currentBuild->isDone()) return;
        panelFacilityUp(kNewsDelay);
        _currentBuild = nullptr;
        return;
    }
    // A build whose time ran out before it was seen here, such as while the game was closed, is
    // done already and gives no news. One build is watched at a time.
    const auto running = std::ranges::find_if(
        setup.facilityBuilds, [](const FacilityBuildPtr& build) { return build->startedBuild && !build->isDone(); });
    if (running != setup.facilityBuilds.end()) _currentBuild = *running;
}

void WOMsgManager::checkWorkout(WorkoutSetupTime& timer) {
    if (!_workoutIsOn) {
        _workoutIsOn = timer.isRunning();
    } else if (timer.percentDone() >= kAsGoodAsDone || timer.isDone()) {
        _workoutIsOn = false;
        refreshImpact();
        // Between 99% and 100% the timer still counts as running, so a later check can take it up
        // and end it again. This test keeps a panel that is up from being announced twice.
        if (!_isWorkoutPanelUp) panelWorkoutUp(kNewsDelay);
    }
}

void WOMsgManager::refreshImpact() {
    const WOLabor gains = WorkoutConfig::instance->getLaborResult();
    // The wording is picked at run time, out of the compiler's sight, so both languages must keep
    // four placeholders in the order of these arguments.
    WUI_Util::SetText(textImpact,
                      fmt::format(fmt::runtime(kGains()), gains.power, gains.stamina, gains.fitness, gains.focus));
    const HorsePtr horse = ProfileData::instance().GetHorse(WorkoutConfig::loadedSetup()->horseId);
    if (horse) WUI_Util::SetText(textHorse, Text::Escape(horse->name));
}

void WOMsgManager::PanelUp(float aDelay) {
    // Raised before the delay has passed, so a scene entered meanwhile already has to wait.
    _isUp = true;
    SlideY(panel, posYOnShow, aDelay);
}

void WOMsgManager::Announce(RectTransform* news, bool& up, float delay) {
    if (!news) return;
    // The sound comes at once, while the slide waits for `delay`.
    FSounds::instance().PlaySound(ESoundType::workoutFinish);
    configCoach();
    up = true;
    SlideY(news, posYOnShow, delay);
}

void WOMsgManager::Lower(RectTransform* shown, bool& up) {
    up = false;
    SlideY(shown, posYOnHide);
    if (shown) FSounds::instance().PlaySound(ESoundType::clip3);
}

}  // namespace Kestrune
