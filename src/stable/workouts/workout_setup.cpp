/*
 * Keeps timers, plan, builds and coaches, and moves them to and from the preferences. Nothing
 * ticks here: progress is worked out from the start date whenever it is asked for, and asking also
 * records that the time is up. The horse's part is stored under keys that hold `horseId`, so the
 * id has to be set before that part is loaded or saved. Builds and coaches are shared by all
 * horses.
 */
#include "stable/workouts/workout_setup.h"

#include <array>

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "player_data/kest_util.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

constexpr int kUnsavedYear = 1901;

DateTime Now() {
    return ProfileData::instance().estimatedServerTime();
}

/// The share of `duration` that has passed since `start`. Sets `done` when that is all of it.
float Progress(DateTime start, int duration, bool& done) {
    const double seconds = (Now() - start).totalSeconds();
    // 15 of 60 seconds give 0.25, while 75 give 1 instead of 1.25 and set `done`.
    if (seconds < duration) return float(seconds / duration);
    done = true;
    return 1;
}

std::string BuildKey(std::string_view entry, WOFacilityIds id) {
    // The started flag of the pool is at "fbstarted_4". Renumbering the ids would part saved
    // builds from their keys.
    return fmt::format("fb{}_{}", entry, int(id));
}

}  // namespace

float WorkoutSetupTime::percentDone() {
    return startedWork ? Progress(startWorkDate, workoutDuration, _isDone) : 0;
}

double WorkoutSetupTime::secondsSinceStart() const {
    return (Now() - startWorkDate).totalSeconds();
}

void WorkoutSetupTime::startWork() {
    // Asking `isDone` looks at the clock, so a workout that ran out unnoticed can be started
    // again.
    if (startedWork && !isDone()) return;
    startedWork = true;
    // Has to be cleared, since `isDone` trusts the flag before it looks at the clock.
    _isDone = false;
    startWorkDate = Now();
}

float WOFacilityBuild::percentDone() {
    // The length comes from the catalogue and is not saved, so a changed `buildTime` also applies
    // to builds under way.
    return facility && startedBuild ? Progress(startBuildingDate, facility->buildTime, _isDone) : 0;
}

void WOFacilityBuild::startBuild() {
    if (isDone() || startedBuild) return;
    startedBuild = true;
    startBuildingDate = Now();
}

WOLaborIds& WorkoutSetup::laborOfDay(int day) {
    // A reference, so the same call reads and sets the day. `at` throws for a day outside 1 to 5.
    return *std::array{&day1LaborId, &day2LaborId, &day3LaborId, &day4LaborId, &day5LaborId}.at(day - 1);
}

int WorkoutSetup::bestCoach() const {
    // The highest coach wins, whether or not the lower ones are hired.
    if (coach3 == 1) return 3;
    if (coach2 == 1) return 2;
    return coach1 == 1 ? 1 : 0;
}

void WorkoutSetup::load() {
    using enum WOFacilityIds;
    loadHorseSetup();

    // The free facility is never stored, so it is made afresh here and marked as ready without
    // regard to any build time.
    const auto paddock = std::make_shared<WOFacilityBuild>(free, FirstWithId(_catalogue, free));
    paddock->startedBuild = true;
    paddock->SetDone(true);
    // Replaces the whole list, so loading twice gives no duplicates. Builds held elsewhere live on
    // but are no longer those of the setup.
    facilityBuilds = {paddock};
    for (WOFacilityIds id : {Pool, indoor, outdoor, treadmil}) {
        if (FacilityBuildPtr build = loadFacilityBuild(id)) facilityBuilds.push_back(std::move(build));
    }

    coach1 = Prefs::GetInt("coach1");
    coach2 = Prefs::GetInt("coach2");
    coach3 = Prefs::GetInt("coach3");
}

FacilityBuildPtr WorkoutSetup::loadFacilityBuild(WOFacilityIds aId) const {
    const std::string dateName = BuildKey("startdate", aId);
    // The year of the date stands for the purchase: `save` writes it for bought builds even when
    // they have not started.
    if (!Prefs::HasKey(dateName + "_year")) return nullptr;
    auto build = std::make_shared<WOFacilityBuild>(aId, FirstWithId(_catalogue, aId));
    build->startBuildingDate = loadDate(dateName);
    build->startedBuild = Prefs::GetInt(BuildKey("started", aId)) == 1;
    build->SetDone(Prefs::GetInt(BuildKey("done", aId)) == 1);
    return build;
}

void WorkoutSetup::save() {
    saveHorseSetup();
    for (const FacilityBuildPtr& build : facilityBuilds) {
        if (build->id == WOFacilityIds::free) continue;
        saveDate(BuildKey("startdate", build->id), build->startBuildingDate);
        Prefs::SetInt(BuildKey("started", build->id), build->startedBuild);
        // `isDone` checks the clock first, so a build that has just run out is stored as done.
        Prefs::SetInt(BuildKey("done", build->id), build->isDone());
    }
    Prefs::SetInt("coach1", coach1);
    Prefs::SetInt("coach2", coach2);
    Prefs::SetInt("coach3", coach3);
    // Once at the end, after all values have been set.
    Prefs::Save();
}

std::string WorkoutSetup::DayKey(int day) const {
    // Day 2 of horse "NOID" is kept at "wosetup_day2NOID".
    return fmt::format("wosetup_day{}{}", day, horseId);
}

void WorkoutSetup::loadHorseSetup() {
    // The one timer and plan are overwritten, so changes to the previous horse must be saved
    // before its id is replaced.
    workoutTime.startWorkDate = loadDate("wosetup_" + horseId);
    workoutTime.startedWork = Prefs::GetInt("wosetup_started" + horseId) != 0;
    workoutTime.SetDone(Prefs::GetInt("wosetup_done" + horseId) != 0);
    for (int day = 1; day <= kDays; ++day) laborOfDay(day) = WOLaborIds(Prefs::GetInt(DayKey(day)));
}

void WorkoutSetup::saveHorseSetup() {
    saveDate("wosetup_" + horseId, workoutTime.startWorkDate);
    Prefs::SetInt("wosetup_started" + horseId, workoutTime.startedWork);
    Prefs::SetInt("wosetup_done" + horseId, workoutTime.isDone());
    for (int day = 1; day <= kDays; ++day) Prefs::SetInt(DayKey(day), int(laborOfDay(day)));
}

void WorkoutSetup::saveDate(const std::string& aName, DateTime aDate) {
    Prefs::SetInt(aName + "_year", aDate.year());
    Prefs::SetInt(aName + "_month", aDate.month());
    Prefs::SetInt(aName + "_day", aDate.day());
    Prefs::SetInt(aName + "_hour", aDate.hour());
    Prefs::SetInt(aName + "_minute", aDate.minute());
    // Fractions of a second are not kept.
    Prefs::SetInt(aName + "_second", aDate.second());
}

DateTime WorkoutSetup::loadDate(const std::string& aName) {
    const auto part = [&](const char* suffix) { return Prefs::GetInt(aName + suffix, 1); };
    // With nothing saved, the parts asked for are 1 January 1901 at 01:01:01, since all but the
    // year fall back to 1.
    return KestUtil::ClampDate(Prefs::GetInt(aName + "_year", kUnsavedYear), part("_month"), part("_day"),
                               part("_hour"), part("_minute"), part("_second"));
}

}  // namespace Kestrune
