/*
 * Pins down the conventions the rest of the engine leans on: the signs of angles, curve
 * interpolation, event dispatch, calendar limits, the frame clock, random ranges, text and JSON
 * parsing, and input queuing. The tests are independent of one another and mostly compare plain
 * values. Those for time and input drive static state, so there the order of calls is what is
 * being tested.
 */
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/curve.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3f);
    // Angles come back within 0 to 360, so a pitch of -20 returns as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 200, 35)), {340, 200, 35}), 1e-2f);
    EXPECT_LT(Distance(EulerAngles(LookRotation({-1, 0, 0})), {0, 270, 0}), 1e-2f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    // The two keys of height 1 before the drop to -4 would tempt a smooth curve to bulge above 1
    // between them.
    const Curve curve{{0, 0}, {1, 1}, {1.2f, 1}, {3, -4}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 1);
    EXPECT_EQ(curve.Evaluate(9), -4);
    for (float t = 0; t < 3; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.00001f) << t;
    // Two keys alone give a straight line: 2 + 8 * 1/4 = 4.
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {4, 10}}).Evaluate(1), 4);
}

TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    struct Listener : Tracked {};
    Event<int> event;
    Listener first, second;
    auto shortLived = std::make_unique<Listener>();
    std::string heard;
    // The first raise is heard as "ac": this handler removes the second before its turn, and the
    // one it adds must wait for the next raise. By then the owner of 'c' is gone and its handler
    // with it, which leaves only 'd'.
    event.Add(&first, [&](int) {
        heard += 'a';
        event.Remove(&first);
        event.Remove(&second);
        event.Add([&](int) { heard += 'd'; });
    });
    event.Add(&second, [&](int) { heard += 'b'; });
    event.Add(shortLived.get(), [&](int) { heard += 'c'; });

    event.Raise(0);
    shortLived.reset();
    event.Raise(0);
    EXPECT_EQ(heard, "acd");
}

TEST(DateTime, KnowsLeapYearsAndStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(2), DateTime(2024, 2, 29, 1));
    // A day past the end of its month is pulled back to the last one, and 2100 is no leap year.
    EXPECT_EQ(DateTime(2100, 2, 31), DateTime(2100, 2, 28));
    EXPECT_EQ((DateTime(2026, 1, 1) - DateTime(2025, 12, 30, 12)).totalDays(), 1.5);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e12).year(), 9999);
}

TEST(Time, ALongPauseIsNotOneHugeFrame) {
    const DateTime before = Time::Now();
    Time::Advance(600);
    // The frame step is capped, while the clock still moves on by the whole 600 seconds.
    EXPECT_LE(Time::deltaTime(), 0.1f);
    EXPECT_EQ((Time::Now() - before).totalMinutes(), 10);
}

TEST(Random, AWholeNumberNeverTakesTheUpperBound) {
    std::map<int, int> counts;
    // Three values share 3000 draws, about 1000 each, so 900 leaves room for chance. A 2 would add
    // a fourth entry and fail the match.
    for (int i = 0; i < 3000; ++i) ++counts[Random::Range(-1, 2)];
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, testing::Gt(900)), testing::Pair(0, testing::Gt(900)),
                                             testing::Pair(1, testing::Gt(900))));
}

TEST(Strings, CountCharactersAndReadNumbersStrictly) {
    EXPECT_EQ(Strings::Length("a马é"), 3);
    EXPECT_EQ(Strings::Left("小马驹", 2), "小马");
    EXPECT_EQ(Strings::Trim("\u3000 小马\t"), "小马");
    // Three bad bytes, an overlong pair and a lead byte without its tail, become two replacement
    // characters, and the x after them survives.
    EXPECT_EQ(Strings::Decode("\xC0\xAF\xE9x"), U"\uFFFD\uFFFDx");
    EXPECT_EQ(Strings::ToInt(" +09 "), 9);
    for (const char* bad : {"", "1.5", "+-1", "2147483648", "1 2"}) EXPECT_FALSE(Strings::ToInt(bad)) << bad;
}

TEST(Json, KeepsOrderAndRefusesRubbish) {
    const std::string text = R"({"z":1,"a":[true,null,0.5,"马"]})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    // Looking up a missing key, and then an index inside it, still yields a value, whose AsInt
    // gives the fallback.
    EXPECT_EQ((*Json::Parse(text))["missing"][3].AsInt(7), 7);
    EXPECT_FALSE(Json::Parse("{\"a\":"));
    // The brackets balance, so only their depth can be the reason to refuse them.
    EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Input, APressAndReleaseBetweenTwoFramesAreBothSeen) {
    Input::FeedKey("j", true);
    Input::FeedKey("j", false);
    Input::FeedTouch(0, TouchPhase::began, {5, 5});
    Input::FeedTouch(0, TouchPhase::ended, {5, 5});

    // Events are taken in the order they were fed: the key's release waits for the second frame,
    // where the touch is seen to begin, and the touch's end waits for the third.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("j"));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp("j"));
    EXPECT_EQ(Input::touches().at(0).phase, TouchPhase::began);
    Input::BeginFrame();
    EXPECT_EQ(Input::touches().at(0).phase, TouchPhase::ended);
}

}  // namespace
}  // namespace Kestrune
