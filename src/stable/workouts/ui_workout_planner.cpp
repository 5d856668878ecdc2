// The workout screen's first tab: the plan, its start and its gains.

#include <array>

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "stable/menus/clicks.h"
#include "stable/workouts/ui_workout.h"
#include "stable/workouts/workout_schedule.h"
#include "stable/workouts/workout_util.h"

namespace Kestrune {
namespace {

constexpr UIWO_Panel kTab = UIWO_Panel::workoutSetup;

constexpr Message kBuyAHorse{"You need to buy a horse.", "你需要先买一匹马。"};
constexpr Message kNoHorse{"You need a horse", "你需要一匹马"};
constexpr Message kUnavailable{"Workout unavailable, you need to build the facility",
                               "该项目尚未开放，请先建造相应的场地"};
constexpr Message kInProgress{"There is workout in progress.", "训练正在进行中。"};
constexpr Message kStillEffective{"Current workout is still effective.", "上一次训练仍在有效期内。"};
constexpr Message kEmptyPlan{"No training set.", "还没有安排训练。"};
constexpr Message kNeedsNone{"This Horse doesn't need a training at this time.", "这匹马现在不需要训练。"};
constexpr Message kWouldImprove{"This horse would improve with a training session", "来一次训练，这匹马会更出色"};

void Light(Button* day, const Sprite& face, bool lit) {
    if (!day) return;
    WorkoutUtil::setSprite(day->object().Get<Image>(), face);
    // Inactive children are searched too, so the mark is found even when its object is switched
    // off. The first match ends the search.
    for (Image* image : day->object().GetAllInChildren<Image>(Inactive::include)) {
        if (image->object().name == "img_atv") return image->SetEnabled(lit);
    }
}

}  // namespace

Ref<Image>& UI_Workout::backgroundOf(WOLaborIds labor) {
    // The order has to follow the values of WOLaborIds, which count from 1 here: 1 gives
    // imgBg_Pool and 8 gives imgBg_Rest. A value outside that range makes at() throw. Pointers are
    // stored because an array cannot hold references.
    const std::array byLabor{&imgBg_Pool,     &imgBg_Treadmil, &imgBg_Cavalettis,  &imgBg_Longeing,
                             &imgBg_Workgrid, &imgBg_Trails,   &imgBg_Singlejumps, &imgBg_Rest};
    return *byLabor.at(int(labor) - 1);
}

void UI_Workout::UpdateWorkout() {
    WorkoutSetupTime& timer = setup().workoutTime;
    if (timer.isRunning()) {
        // Each exchange acts only when the state changes: the line is cleared once as a run is
        // first seen, and the advice returns once after it ends. Writing on each frame would hide
        // other messages of this tab.
        if (!std::exchange(_needRefreshMsg, true)) setText(kTab, "");
        SetBar(barraSshedule, timer.percentDone());
    } else if (std::exchange(_needRefreshMsg, false)) {
        refreshMsg();
    }
    // Cut to whole seconds, so 0.6 seconds left already shows as blank.
    const int secondsLeft = int(config().effectiveTimeLeft());
    WorkoutUtil::setText(textEffectiveLeft, secondsLeft > 0 ? KestUtil::SecondsToTime(float(secondsLeft)) : "");
}

void UI_Workout::refreshShedule() {
    for (WorkoutSchedule* row : schedules) {
        row->ui_Workout = this;
        // A row is open only with both an available labor and a current horse. The lock note
        // follows availability alone, so with no horse an available row looks disabled but carries
        // no note.
        const bool allowed = config().isLaborAvailable(row->labor), open = allowed && _currentHorse;
        for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
            // At most the row whose labor matches the day's plan is lit, so redrawing all rows
            // also clears the former choice.
            const bool lit = open && setup().laborOfDay(day) == row->labor;
            Light(row->buttonOfDay(day), lit ? bgOn : bgOFf, lit);
        }
        WorkoutUtil::setSprite(backgroundOf(row->labor), open ? sprite_Available : sprite_Disable);
        SetActive(row->lockNote, !allowed);
    }
    RefreshImpact();
}

void UI_Workout::RefreshImpact() {
    const WOLabor gains = config().getLaborResult();
    WorkoutUtil::setText(
        textImpact, fmt::format("{}% \n{}% \n{}% \n{}% \n", gains.power, gains.stamina, gains.fitness, gains.focus));
}

void UI_Workout::refreshMsg() {
    // Sent as priority, so it replaces a refusal that is still being held.
    setText(kTab, config().isOnEffectiveTime() ? kNeedsNone() : kWouldImprove(), true);
}

void UI_Workout::Refuse(const Message& why) {
    setText(kTab, why(), true);
    FSounds::instance().PlaySound(ESoundType::clipExtra);
}

// The checks run from the most basic need to the most specific, and the first that fails gives the
// message. Nothing in the plan has changed by then.
void UI_Workout::PlanDay(WOLaborIds labor, int day) {
    if (!_currentHorse) return Refuse(kBuyAHorse);
    if (!config().isLaborAvailable(labor)) return Refuse(kUnavailable);
    if (setup().workoutTime.isRunning()) return Refuse(kInProgress);
    if (config().isOnEffectiveTime()) return Refuse(kStillEffective);

    // Only the duration carries over; the rest of an earlier workout's timer is dropped before the
    // new plan is saved.
    setup().workoutTime = WorkoutSetupTime(setup().workoutTime.workoutDuration);
    config().setLabor(labor, day);
    setup().saveHorseSetup();
    refreshShedule();
    setText(kTab, "", true);
    FSounds::instance().PlaySound(ESoundType::clip3);
}

void UI_Workout::startWorkout() {
    // Ends silently, because a refusal addressed to this tab would not be shown on another.
    if (_selectedPanel != kTab) return;
    if (!_currentHorse) return Refuse(kNoHorse);
    if (setup().workoutTime.isRunning()) return Refuse(kInProgress);
    // A plan without any labor is refused before the timer starts.
    if (!config().thereIsLabor()) return Refuse(kEmptyPlan);
    if (config().isOnEffectiveTime()) return Refuse(kStillEffective);

    // The timer starts before the save, so the stored setup includes the running workout. Update()
    // then finds it running and shows the cover and the bar.
    setup().workoutTime.startWork();
    setup().saveHorseSetup();
    Click2();
}

}  // namespace Kestrune
