#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "stable/workouts/workout_catalogue.h"

namespace Kestrune {

/// One horse's workout timer. Like a build it runs by the game's calendar, so also while the game is closed.
class WorkoutSetupTime {
public:
    explicit WorkoutSetupTime(int duration) : workoutDuration(duration) {}

    /// 0..1; negative when the clock has been set back.
    float percentDone();
    /// Once true it stays so, whatever the clock does.
    bool isDone() { return _isDone || percentDone() >= 1; }
    void SetDone(bool done) { _isDone = done; }
    bool isRunning() { return startedWork && percentDone() < 1; }
    double secondsSinceStart() const;

    /// Leaves a running workout alone, and starts a finished one again.
    void startWork();

    int workoutDuration;  ///< Seconds.
    DateTime startWorkDate;
    bool startedWork = false;

private:
    bool _isDone = false;
};

/// A facility that the player has bought, ready or not.
class WOFacilityBuild {
public:
    WOFacilityBuild(WOFacilityIds aId, const WOFacility* entry) : id(aId), facility(entry) {}

    float percentDone();
    bool isDone() { return _isDone || percentDone() >= 1; }
    void SetDone(bool done) { _isDone = done; }

    /// A build that has started keeps its first date.
    void startBuild();

    WOFacilityIds id;
    const WOFacility* facility;  ///< Null when the catalogue lacks it; the build then never ends.
    DateTime startBuildingDate;
    bool startedBuild = false;

private:
    bool _isDone = false;
};

using FacilityBuildPtr = std::shared_ptr<WOFacilityBuild>;

/// The plan and timer of one horse at a time, and the player's builds and coaches.
class WorkoutSetup {
public:
    static constexpr int kDays = 5;

    /// `catalogue` must outlive the setup.
    WorkoutSetup(int workoutDuration, const std::vector<WOFacility>& catalogue)
        : workoutTime(workoutDuration), _catalogue(catalogue) {}

    void load();
    void save();
    /// The plan and timer of `horseId`.
    void loadHorseSetup();
    /// Does not ask the preferences to be saved.
    void saveHorseSetup();
    /// Null for a facility that was never bought.
    FacilityBuildPtr loadFacilityBuild(WOFacilityIds aId) const;

    static void saveDate(const std::string& aName, DateTime aDate);
    /// Parts out of range are clamped.
    static DateTime loadDate(const std::string& aName);

    /// Days count from 1 to `kDays`.
    WOLaborIds& laborOfDay(int day);
    /// 1 to 3, or 0 while none is hired.
    int bestCoach() const;

    std::string horseId = "NOID";
    WorkoutSetupTime workoutTime;
    std::vector<FacilityBuildPtr> facilityBuilds;  ///< The free facility first.
    WOLaborIds day1LaborId{}, day2LaborId{}, day3LaborId{}, day4LaborId{}, day5LaborId{};
    int coach1 = 0, coach2 = 0, coach3 = 0;  ///< 1 when hired.

private:
    std::string DayKey(int day) const;

    const std::vector<WOFacility>& _catalogue;
};

/// The first entry of a catalogue with that id, if any.
template <class Entry, class Id>
const Entry* FirstWithId(const std::vector<Entry>& catalogue, Id id) {
    for (const Entry& entry : catalogue) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace Kestrune
