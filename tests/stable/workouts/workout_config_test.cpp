/*
 * Pins down how a week's plan turns into gains, how a workout's timer passes through its stages,
 * and how setups and dates are stored. The tests share `StartConfig`, which sets the server clock
 * and a small table of labors and facilities. They then move time with `Time::Skip` or by setting
 * the clock, and read the results through the config, the timer or the prefs.
 */
#include "stable/workouts/workout_config.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/profile/profile_data.h"
#include "stable/workouts/workout_util.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using enum WOLaborIds;

// The tables are filled before the one frame is run, so the config's first frame already finds
// them.
WorkoutConfig& StartConfig() {
    ProfileData::instance().SetServerTime(DateTime(2026, 3, 1, 9));
    auto& config = Object::Create("Config").Add<WorkoutConfig>();
    // The expected fitness equals the focus, 5 on a fresh day, so the 99 given here must not reach
    // the result.
    config.labors = {{.id = trails, .healconsume = 20, .power = 10, .stamina = 5, .focus = 5, .fitness = 99},
                     {.id = pool, .healconsume = 75, .power = 8},
                     {.id = rest, .healconsume = -100}};
    config.facilities = {{WOFacilityIds::free, 0, 0, {trails}}, {WOFacilityIds::Pool, 900, 100, {pool}}};
    Testing::RunFrames(1);
    return config;
}

// A day's gain is scaled by the health left before it. Five trails at 20 each give 10 + 8 + 6 + 4
// + 2 = 30 power. Three pools at 75 each start with 100, 25 and -50 percent left, hence 8 + 2 - 4.
// Empty days before the first labor cost nothing.
TEST(WorkoutConfig, GainsShrinkWithTheHealthUsed) {
    WorkoutConfig& config = StartConfig();
    struct Case {
        std::array<WOLaborIds, 5> plan;
        int correction, power, focus;
    };
    for (const auto& [plan, correction, power, focus] : {
             Case{{}, 0, 0, 0},
             {{none, none, none, none, trails}, 0, 10, 5},
             {{trails, trails, trails, trails, trails}, 0, 30, 15},
             {{trails, trails, none, trails, none}, 0, 22, 11},  // an empty day tires like the one before
             {{trails, none, none, none, trails}, 0, 12, 6},
             {{pool, pool, pool}, 0, 8 + 2 - 4, 0},        // past the health scale, a day does harm
             {{pool, rest, pool, pool}, 0, 8 + 8 + 2, 0},  // a rest stores nothing up
             {{trails, trails}, 50, 25, 12},
         }) {
        config.attrCorrection = correction;
        // All five days are written for each case, so nothing of the previous plan remains in the
        // shared config.
        for (int day = 1; day <= 5; ++day) config.setLabor(plan[day - 1], day);
        // Days run from 1 to 5; labors set for days 0 and 6 must leave the result as it is.
        config.setLabor(trails, 0);
        config.setLabor(trails, 6);
        const WOLabor result = config.getLaborResult();
        EXPECT_THAT((std::array{result.power, result.focus, result.fitness}), testing::ElementsAre(power, focus, focus))
            << testing::PrintToString(plan);
    }
}

TEST(WorkoutConfig, AWorkoutRunsThenActsThenWearsOff) {
    WorkoutConfig& config = StartConfig();
    WorkoutSetupTime& timer = config.workoutSetup->workoutTime;
    timer.startWork();
    Time::Skip(30);
    // A second start during a workout must not restart it, or the share done would fall back to 0.
    timer.startWork();
    EXPECT_FLOAT_EQ(timer.percentDone(), 0.5f);
    EXPECT_FALSE(config.isOnEffectiveTime());

    Time::Skip(70);
    // 30 + 70 after the start leave 800, so the effect ends 900 after the start.
    EXPECT_NEAR(config.effectiveTimeLeft(), 800, 0.01);
    Time::Skip(801);
    EXPECT_FALSE(config.isOnEffectiveTime());
    // Once the effect has worn off, the same call begins a new workout.
    timer.startWork();
    EXPECT_FALSE(timer.isDone());

    // With the clock set back to before the start, the share done is negative, yet the workout
    // still counts as running.
    ProfileData::instance().SetServerTime(DateTime(2026, 2, 1));
    EXPECT_LT(timer.percentDone(), 0);
    EXPECT_TRUE(timer.isRunning());
}

TEST(WorkoutSetup, PlansBuildsAndCoachesAreSavedUnderTheirKeys) {
    WorkoutConfig& config = StartConfig();
    WorkoutSetup& setup = *config.workoutSetup;
    setup.horseId = "12";
    config.setLabor(trails, 3);
    setup.workoutTime.startWork();
    setup.coach2 = 1;
    EXPECT_EQ(WorkoutUtil::createFacilityBuild(EActionWOBuy::buyInDoor), nullptr);
    setup.facilityBuilds.push_back(WorkoutUtil::createFacilityBuild(EActionWOBuy::buyPool));
    setup.facilityBuilds.back()->startBuild();
    Time::Skip(70);
    // Starting again must not reset the build: the pool is ready at 70 + 31 = 101 after the first
    // start.
    setup.facilityBuilds.back()->startBuild();
    setup.save();

    const std::map<std::string, int> expected{
        {"wosetup_12_year", 2026},  {"wosetup_started12", 1}, {"wosetup_done12", 1}, {"wosetup_day312", 6},
        {"fbstartdate_4_month", 3}, {"fbstarted_4", 1},       {"fbdone_4", 0},       {"coach2", 1}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_FALSE(Prefs::HasKey("fbstarted_0"));

    // Another horse has no plan of its own, but the shared pool build goes on.
    setup.horseId = "13";
    setup.load();
    EXPECT_FALSE(config.thereIsLabor());
    EXPECT_TRUE(config.isLaborAvailable(trails));
    EXPECT_FALSE(config.isLaborAvailable(pool));
    Time::Skip(31);
    EXPECT_TRUE(config.isLaborAvailable(pool));
}

TEST(WorkoutSetup, StoredDatesAreClamped) {
    EXPECT_EQ(WorkoutSetup::loadDate("never"), DateTime(1901, 1, 1, 1, 1, 1));
    const std::map<std::string, int> parts{{"d_year", 2026}, {"d_month", 2},   {"d_day", 31},
                                           {"d_hour", 99},   {"d_minute", -4}, {"d_second", 60}};
    for (const auto& [key, value] : parts) Prefs::SetInt(key, value);
    // The day is cut to the length of its month, 28 in February 2026, and the other parts to the
    // nearest end of their range.
    EXPECT_EQ(WorkoutSetup::loadDate("d"), DateTime(2026, 2, 28, 23, 0, 59));
}

}  // namespace
}  // namespace Kestrune
