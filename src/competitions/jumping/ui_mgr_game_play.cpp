// The course, the run on the screen and the buttons. The standings and the settlement have files of their own.
#include "competitions/jumping/ui_mgr_game_play.h"

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/match_obstacle.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/kest_util.h"
#include "stable/menus/clicks.h"
#include "world/manager/world_state.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

constexpr float kGemSeconds = 6;

/// Both courses of `event` below `holder`, or none.
std::vector<Ref<Object>> CoursesOf(const MatchEvent& event, Object* holder) {
    // A holder with just one of the two courses counts as having none, so SetupEvent can tell by
    // `empty()` whether to look further.
    Object* first = holder ? holder->Find(event.eventObjectCurseName) : nullptr;
    Object* second = holder ? holder->Find(event.eventObjectCurseNameF2) : nullptr;
    return first && second ? std::vector<Ref<Object>>{first, second} : std::vector<Ref<Object>>{};
}

}  // namespace

MatchEvent& UIMgr_GamePlay::event() {
    return *MatchManager::instance().currentEvent;
}

void UIMgr_GamePlay::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnRaceDoneReturn.Add(this, &UIMgr_GamePlay::OnRaceDoneReturn);
    cloud.OnRaceDoneError.Add(this, &UIMgr_GamePlay::OnRaceDoneError);
}

void UIMgr_GamePlay::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

// The order matters: SetupCurso needs the game play object and the courses that SetupEvent
// collected, and SetupHorse stands the horse at the start that SetupCurso worked out.
void UIMgr_GamePlay::Start() {
    faultText->text = "00";
    timeText->text = "00:00";
    // Read before ShowRun first narrows the bar, as both the stamina bar and the push marker are
    // scaled from the full width.
    _staminaMaxWidth = staminaBar->rectTransform().width();
    _horseJumpGamePlay = Scene::FindFirst<HorseJumpGamePlay>();
    SetupEvent();
    SetupCurso();
    _horseJumpGamePlay->SetupHorse(MatchManager::instance().horsePlayerSelected);

    const auto button = [this](std::string_view name) {
        Object* found = panelHorses->object().FindDeep(name);
        return found ? found->Get<Button>() : nullptr;
    };
    _btnWatch = button("BtnWatch");
    _btnSimulate = button("BtnSimulate");
    _btnPlay = button("BtnPlay");
    _btnQuit = button("BtnQuit");
}

// Collects the courses of the current event and hides the holders of the others. A listed event
// that shares the current holder's name does not hide it.
void UIMgr_GamePlay::SetupEvent() {
    MatchEvent& current = event();
    current.cursos.clear();
    for (const MatchEventPtr& listed : EventsManager::instance().eventsList) {
        Object* holder = Scene::Find(listed->eventObjectName);
        if (listed->eventObjectName == current.eventObjectName) {
            current.cursos = CoursesOf(*listed, holder);
        } else {
            SetActive(holder, false);
        }
    }
    // Serves an event that is not in the list, such as one prepared on its own.
    if (current.cursos.empty()) current.cursos = CoursesOf(current, Scene::Find(current.eventObjectName));
}

// Shows the course of the current phase, so `currentPhase` must be right before the call.
void UIMgr_GamePlay::SetupCurso() {
    MatchEvent& current = event();
    const std::string& name = current.currentPhase == 2 ? current.eventObjectCurseNameF2 : current.eventObjectCurseName;
    for (Object* course : current.cursos) {
        course->SetActive(course->name == name);
        if (course->name != name) continue;
        // Each bar's Setup adds one to this, so without the reset the final would count its bars
        // on top of the first course's.
        current.numObstacle = 0;
        for (MatchObstacle* bar : course->GetAllInChildren<MatchObstacle>()) bar->Setup();
        _horseJumpGamePlay->ConfigurateWayPoints(*course->Find("Waypoints"));
    }
    _horseJumpGamePlay->ConfigurateHorsePosition();
}

void UIMgr_GamePlay::Update() {
    // The buttons only raise this flag; the standings are refilled here at the next update.
    if (_needRefreshPanel) SetHorsesPanel();
    if (_horseJumpGamePlay->horse()) ShowRun();
    // A start time of 0 means there is no gem to hide. One shown at 10 s goes once the clock is
    // past 16 s.
    if (_showGemStartTime > 0 && Time::time() > _showGemStartTime + kGemSeconds) SetActive(_gemToShow, false);
}

void UIMgr_GamePlay::ShowRun() {
    const HorseJumpGamePlay& mount = *_horseJumpGamePlay;
    const HorseEventData& run = *mount.horse()->eventData;
    if (!MatchManager::instance().isPlaying()) {
        // Filled before it is shown, so that no button of the last standings can be pressed.
        if (!panelHorses->object().activeSelf()) SetHorsesPanel();
        ShowPanel(true);
    } else if (run.initEvent) {
        ShowPanel(false);  // A key can start the first run from behind the standings.
    }

    staminaBar->rectTransform().SetWidth(_staminaMaxWidth * mount.staminaCorrent());
    // Centres the scale on 0: with a full width of 200, no push gives -100, half of `pushMaximo`
    // gives 0 and all of it gives 100.
    pushMarker->rectTransform().anchoredPosition.x = (mount.push() / mount.pushMaximo - 0.5f) * _staminaMaxWidth;
    timeText->text = KestUtil::SecondsToTime(run.totalSeconds);
    faultText->text = fmt::format("{:02}", run.faults);
}

void UIMgr_GamePlay::ShowPanel(bool shown) {
    panelHorses->object().SetActive(shown);
}

void UIMgr_GamePlay::UseCamera(bool rivals) {
    if (!camPlayer || !camAi) return;
    camAi->SetActive(rivals);
    camPlayer->SetActive(!rivals);
}

void UIMgr_GamePlay::Call_Watch() {
    if (!_nextHorseAi) return;
    UseCamera(true);
    Click();
    // This turns the state to `aiPlaying` before the panel is hidden; while nobody is playing,
    // ShowRun would show the panel again.
    _horseJumpGamePlay->SetupHorseAI(_nextHorseAi);
    ShowPanel(false);
}

void UIMgr_GamePlay::Call_Simulate() {
    // The check for a finished run keeps a second press, made before the standings are refilled,
    // from drawing the same horse again and counting it twice.
    if (!_nextHorseAi || _nextHorseAi->eventData->completeEvent) return;
    Click();
    _horseJumpGamePlay->SimulateHorse(_nextHorseAi);
    _needRefreshPanel = true;
}

void UIMgr_GamePlay::Call_Play() {
    Click();
    switch (_numFunc) {
        case EPlayMode::nextPhase:
            // Must come before SetupCurso, which picks the course by `currentPhase` and moves the
            // horse to its start.
            event().SetupSecondPhase(true);
            SetupCurso();
            _needRefreshPanel = true;
            break;
        case EPlayMode::skipToResult:
            _horseJumpGamePlay->SkipToResults();
            _needRefreshPanel = true;
            break;
        case EPlayMode::playMyTurn:
            UseCamera(false);
            _horseJumpGamePlay->SetupHorse(event().playerHorse);
            ShowPanel(false);
            if (UITipManager::instance) UITipManager::instance->FakeWorldState(EWorldState::world);
            break;
    }
}

void UIMgr_GamePlay::Call_Quit() {
    Click();
    Scene::Load("R7 Scene_LoadBar");
}

}  // namespace Kestrune
