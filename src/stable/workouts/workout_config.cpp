/*
 * Turns the tuning and the loaded plan into gains, prices and time left. Awake settles which
 * component is `instance`, and Start makes and loads the setup, so `loadedSetup` is null until
 * then. The methods that read the plan use the setup without a check and must come after Start. A
 * result is built up day by day, each day seeing the health that the earlier ones left.
 */
#include "stable/workouts/workout_config.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace Kestrune {

void WorkoutConfig::Awake() {
    // A later copy neither replaces the first nor is kept across scenes.
    if (instance) return;
    instance = this;
    object().KeepAcrossScenes();
}

void WorkoutConfig::Start() {
    // The setup refers to `facilities` and its builds point into it, so a vector that grew
    // afterwards would leave them dangling.
    workoutSetup.emplace(workoutDuration, facilities).load();
}

WorkoutSetup* WorkoutConfig::loadedSetup() {
    return instance && instance->workoutSetup ? &*instance->workoutSetup : nullptr;
}

std::string WorkoutConfig::coachName(int coach) const {
    return (*std::array{&coachName0, &coachName1, &coachName2, &coachName3}.at(coach))();
}

int WorkoutConfig::coachPrice(int coach) const {
    return std::array{0, coachPrice1, coachPrice2, coachPrice3}.at(coach);
}

void WorkoutConfig::setLabor(WOLaborIds aId, int aDay) {
    if (aDay >= 1 && aDay <= WorkoutSetup::kDays) workoutSetup->laborOfDay(aDay) = aId;
}

bool WorkoutConfig::thereIsLabor() {
    for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
        // A day of rest counts as a labor here; only `none` is an empty day.
        if (workoutSetup->laborOfDay(day) != WOLaborIds::none) return true;
    }
    return false;
}

bool WorkoutConfig::isLaborAvailable(WOLaborIds aId) {
    return std::ranges::any_of(workoutSetup->facilityBuilds, [aId](const FacilityBuildPtr& build) {
        return build->facility && build->isDone() && std::ranges::count(build->facility->labors, aId) > 0;
    });
}

void WorkoutConfig::setRandomAttr() {
    // The bounds are passed as floats, so the percent drawn may be a fraction.
    _currentRndAttr = rndAttrMin == 0 && rndAttrMax == 0 ? 0 : Random::Range(float(rndAttrMin), float(rndAttrMax));
}

WOLabor WorkoutConfig::getLaborDayResult(int aHealConsume, int aMaxHeal, const WOLabor& aLaborCurrent,
                                         const WOLabor* aLaborNextDay) const {
    if (!aLaborNextDay) return aLaborCurrent;
    const float healthLeft = 1 - float(aHealConsume) / float(aMaxHeal);
    const float extra = float(attrCorrection) / 100 + _currentRndAttr / 100;
    const auto raised = [extra](int figure) { return float(figure) + extra * float(figure); };
    // With 30 of 100 health used, 10 gained so far and 15 percent extra, a figure of 20 becomes
    // 23, then 16.1, and the total is cut from 26.1 to 26. The cut is made anew on each day.
    const auto total = [&](int soFar, int figure) { return int(float(soFar) + healthLeft * raised(figure)); };
    // The health figure is this day's alone, while the gains are running totals.
    return {
        .healconsume = int(raised(aLaborNextDay->healconsume)),
        .power = total(aLaborCurrent.power, aLaborNextDay->power),
        .stamina = total(aLaborCurrent.stamina, aLaborNextDay->stamina),
        .focus = total(aLaborCurrent.focus, aLaborNextDay->focus),
        .fitness = total(aLaborCurrent.fitness, aLaborNextDay->focus),
    };
}

WOLabor WorkoutConfig::getLaborResult() {
    WOLabor result;
    int healthUsed = 0;
    for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
        result = getLaborDayResult(healthUsed, maxHeal, result, getLabor(workoutSetup->laborOfDay(day)));
        // Added after the day's gains, so day 1 is trained at full health. The floor of 0 stops a
        // rest from storing up more than full health: 10 used and 15 given back leave 0 used.
        healthUsed = std::max(0, healthUsed + result.healconsume);
    }
    return result;
}

double WorkoutConfig::effectiveTimeLeft() {
    WorkoutSetupTime& timer = workoutSetup->workoutTime;
    if (!timer.startedWork || !timer.isDone()) return 0;
    // Counted from the start, so the workout's own length is part of it: by the defaults, 60
    // seconds of work leave 840 of effect.
    return std::max(0.0, startDecay - timer.secondsSinceStart());
}

}  // namespace Kestrune
