// The workout screen's frame: tabs, horse browser, covers and message line.

#include "stable/workouts/ui_workout.h"

#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/workouts/workout_util.h"

namespace Kestrune {
namespace {

constexpr float kPriorityHoldSeconds = 3;
constexpr float kImpactRefreshSeconds = 2;

}  // namespace

void UI_Workout::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnRaceDoneReturn.Add(this, &UI_Workout::OnRaceDoneReturn);
    cloud.OnRaceDoneError.Add(this, &UI_Workout::OnRaceDoneError);
}

void UI_Workout::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

void UI_Workout::Start() {
    // Goes before setupBlocks(), which reads the unfinished building that the shop setup may find.
    SetUpShop();
    setupBlocks();
    _horses = ProfileData::instance().GetNotCalfHorses(true, true);
    config().setRandomAttr();
}

void UI_Workout::Update() {
    // Runs once, on the first frame, when Start() has already filled the horse list. The tab is
    // chosen before the horse, because setText() drops a message for a tab that is not shown.
    if (!std::exchange(_initSchedule, true)) {
        setPanel(int(UIWO_Panel::workoutSetup));
        SetCurrentHorse();
    }
    if (_currentFacilityBuilding) UpdateBuilding();
    if (_currentHorse) UpdateWorkout();
    // Repeated each frame, since a build or a workout ends by the clock and its cover must then
    // go.
    setupBlocks();
    if (Time::time() - _lastTimeRefreshImpact > kImpactRefreshSeconds) {
        RefreshImpact();
        _lastTimeRefreshImpact = Time::time();
    }
}

void UI_Workout::Browse(int step) {
    Click();
    const int count = int(_horses.size());
    if (count == 0) return;
    // Adding the count keeps the left side of % from going negative: with 3 horses, a step of -1
    // from 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    _idx = (_idx + step + count) % count;
    SetCurrentHorse();
}

void UI_Workout::SetCurrentHorse() {
    // Without horses the rows are still redrawn, and a null current horse shows them as disabled.
    if (_horses.empty()) return refreshShedule();
    _currentHorse = _horses[_idx];
    WorkoutUtil::setText(textHorseName, Text::Escape(_currentHorse->name));
    // The load takes no argument, so the id has to be in place before it.
    setup().horseId = _currentHorse->id;
    setup().loadHorseSetup();
    config().setRandomAttr();
    refreshShedule();
    // Clears the line on the other two tabs, where refreshMsg() writes nothing, unless a priority
    // message still holds it.
    setText(_selectedPanel, "");
    refreshMsg();
}

void UI_Workout::setPanel(int aPanel) {
    using enum UIWO_Panel;
    _selectedPanel = UIWO_Panel(aPanel);
    // Still the tab being left; its tint is reset before _selectedTab moves on.
    WorkoutUtil::setChildImageColor(_selectedTab, "Image", tabColorNormal);
    SetActive(panelWork, _selectedPanel == workoutSetup);
    SetActive(panelFalility, _selectedPanel == facility);
    SetActive(panelCouch, _selectedPanel == coach);

    if (_selectedPanel == workoutSetup) _selectedTab = tabSchedule;
    if (_selectedPanel == facility) _selectedTab = tabFacilities;
    if (_selectedPanel == coach) {
        _selectedTab = tabCoachs;
        _selectedCoach = 0;
        setupCoachBtns(false);
    }

    WorkoutUtil::setChildImageColor(_selectedTab, "Image", tabColorSelected);
    // An empty priority text also starts the hold, so building progress appears only three seconds
    // after the facility tab opens.
    setText(_selectedPanel, "", true);
    setupBlocks();
    FSounds::instance().PlaySound(ESoundType::clip3);
}

void UI_Workout::setupBlocks() {
    // Both conditions include the shown tab, so a running workout neither covers the facility tab
    // nor hides the horse arrows there.
    const bool builds =
        _selectedPanel == UIWO_Panel::facility && _currentFacilityBuilding && !_currentFacilityBuilding->isDone();
    const bool trains = _selectedPanel == UIWO_Panel::workoutSetup && setup().workoutTime.isRunning();
    SetActive(blcokPanelFacility, builds);
    SetActive(barraFacility, builds);
    SetActive(blcokPanelSchedule, trains);
    SetActive(barraSshedule, trains);
    SetActive(btnNextHorse2, !builds && !trains);
}

void UI_Workout::SetBar(RectTransform* bar, float share) const {
    // With a full width of 400, a share of 0.25 gives 100, and 1.2 stops at 400.
    if (bar) bar->SetWidth(Clamp01(share) * maxValue);
}

// A priority message replaces even an earlier priority one and restarts the hold. Written at
// second 10, it turns ordinary messages away until second 13; those are dropped, not queued.
void UI_Workout::setText(UIWO_Panel aPanel, const std::string& aText, bool aPriority) {
    if (aPanel != _selectedPanel) return;
    if (aPriority) {
        _lastTimePriorityMsg = Time::time();
    } else if (Time::time() - _lastTimePriorityMsg < kPriorityHoldSeconds) {
        return;
    }
    WorkoutUtil::setText(textMsg, aText);
}

}  // namespace Kestrune
