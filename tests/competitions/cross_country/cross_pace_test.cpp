/*
 * Steps a cross-country pace directly, without a scene, and checks its top speed, speed band,
 * stamina and tips. A horse with equal attributes is prepared, handed to a CrossPace, and then
 * driven in hundredths of a second of game time. The expected figures belong to those attributes
 * and that step, so changing either can move them.
 */
#include "competitions/cross_country/cross_pace.h"

#include <set>

#include "engine/core/time.h"
#include "player_data/horse/horse.h"
#include "stable/facilities/world_facility_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

Horse HorseOf(int attributes) {
    Horse horse("1", "Ada", EHorseRace::ANGLO, 2);
    horse.impulse = horse.stamina = horse.mindfulness = attributes;
    horse.confidence = horse.condition = 80;
    horse.lastTimeAte = horse.lastTimeGroomed = Time::Now();
    horse.CalculeAttrs(Time::Now());
    return horse;
}

CrossPace PlayerPace(int attributes = 80, FacilityBonus bonus = {}) {
    CrossPace pace;
    pace.CalcForPlayer(HorseOf(attributes), bonus);
    return pace;
}

// The clock moves before each step, so a step already sees the new time; 10 seconds make 1000
// steps.
void For(float seconds, const std::function<void()>& step) {
    for (int frame = 0; frame < int(seconds * 100); ++frame) {
        Time::Advance(0.01);
        step();
    }
}

TEST(CrossPace, AttributesAndFacilitiesGiveTheTopSpeedAndTheBand) {
    for (const CrossPace& pace : {PlayerPace(80), PlayerPace(70, {10, 10, 10})}) {
        EXPECT_NEAR(pace.maxSpeedCalc(), 80.752, 0.001);
        EXPECT_NEAR(pace.speedLimitMin(), 63.5922, 0.001);
        EXPECT_NEAR(pace.speedLimitMax(), 65.5922, 0.001);
    }
    // At 80 the band is 2 wide, from 63.5922 to 65.5922; at 100 its top lies 5 percent above its
    // bottom instead.
    const CrossPace best = PlayerPace(100);
    EXPECT_NEAR(best.speedLimitMax(), 1.05f * best.speedLimitMin(), 0.001);
}

TEST(CrossPace, TheThrottleDecidesWhatBecomesOfStamina) {
    struct Case {
        float throttle, change;
        PaceTip tip;
    };
    for (auto [throttle, change, tip] : {Case{0, 0.09f, PaceTip::tooSlow},
                                         {63.4f, 0.018f, PaceTip::tooSlow},
                                         {65.4f, 0, PaceTip::inBand},
                                         {80.7f, -0.05f, PaceTip::tooFast}}) {
        CrossPace pace = PlayerPace();
        For(10, [&] { pace.Drive(pace.speedTarget() < throttle); });
        // The fault leaves stamina at 0.85, so that a gain has room to show: one second at
        // throttle 0 brings 0.94, at 80.7 it brings 0.80.
        pace.TakeFault();
        For(1, [&] { pace.UpdateStamina(); });
        EXPECT_NEAR(pace.currentStamina(), 0.85f + change, 0.001) << throttle;
        EXPECT_EQ(pace.GetTip(), tip) << throttle;
    }
}

TEST(CrossPace, ASpentHorseCannotEvenHoldTheBand) {
    CrossPace pace = PlayerPace();
    For(90, [&] {
        pace.UpdateStamina();
        pace.Drive(1);
    });
    EXPECT_LT(pace.currentStamina(), 0.15f);
    // With stamina below 0.15 the speed is under 0.745 of 80.752, about 60.2, which is short of
    // the band's 63.5922.
    EXPECT_NEAR(pace.currentSpeed, (0.7f + 0.3f * pace.currentStamina()) * pace.maxSpeedCalc(), 0.001);
    EXPECT_LT(pace.currentSpeed, pace.speedLimitMin());
}

TEST(CrossPace, ARivalKeepsNearItsBandSprintsWithinTenSecondsOfTheMarkerAndThenCoasts) {
    Horse horse = HorseOf(80);
    CrossPace pace;
    pace.CalcForRival(horse);
    // Exact float values are collected, so four entries mean that the target is held between
    // changes and does not drift from frame to frame.
    std::set<float> throttles;
    For(70, [&] {
        pace.DriveRival();
        throttles.insert(pace.speedTarget());
    });
    EXPECT_EQ(throttles.size(), 4);
    EXPECT_GE(*throttles.begin(), 0.95f * pace.speedLimitMin());
    EXPECT_LE(*throttles.rbegin(), 1.1f * pace.speedLimitMax());

    EXPECT_TRUE(pace.PassSprintMarker());
    EXPECT_FALSE(pace.PassSprintMarker());
    For(13, [&] { pace.DriveRival(); });
    EXPECT_FLOAT_EQ(pace.currentSpeed, pace.maxSpeedCalc());
    For(7.1f, [&] { pace.Coast(); });
    EXPECT_EQ(pace.currentSpeed, 0);
}

}  // namespace
}  // namespace Kestrune
