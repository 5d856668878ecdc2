/*
 * Checks the helpers for dates, bar widths, times and names. Dates arrive in two forms: a
 * comma-separated string whose months count from zero, and the fields of an answer, where March is
 * 3. Missing parts are an error in the string but fall back to the unset date's parts in an
 * answer.
 */
#include "player_data/kest_util.h"

#include "player_data/backend/answer.h"
#include "player_data/fields.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace KestUtil;

TEST(KestUtil, DateStringsCountMonthsFromZeroAndAreClamped) {
    // The largest int would overflow as a month if one were added before clamping. Year 0 gives
    // the unset date whatever follows, and 31 April at 25:61 becomes 30 April at 23:59.
    const std::pair<const char*, DateTime> cases[] = {
        {"1,0,1,0,0,0", DateTime()},
        {"2020,11,31,23,59,59", DateTime(2020, 12, 31, 23, 59, 59)},
        {"2020,2147483647,1,0,0,0", DateTime(2020, 12, 1)},
        {"2020,-3,1,0,0,0", DateTime(2020, 1, 1)},
        {"0,5,5,5,5,5", DateTime()},
        {"2021,3,31,25,61,0", DateTime(2021, 4, 30, 23, 59, 0)},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(GetDateTimeFromString(std::string("x,") + text, 1), date) << text;
    EXPECT_EQ(GetStringFromDateTime(DateTime(2020, 12, 31, 23, 59, 59).AddSeconds(0.9)), "2020,11,31,23,59,59");
    for (const char* bad : {"", "2020,1,1,0,0", "0,1,1,0,0,x", "2020,1,1,0,0,1.5"}) {
        EXPECT_THROW(GetDateTimeFromString(bad, 0), FormatError) << bad;
    }
}

TEST(KestUtil, AnAnswersDateMayLackParts) {
    EXPECT_EQ(GetDateTimeFromDataResult({{"year", 2021}, {"month", 3}, {"day", 9}, {"hours", 7}, {"minuts", 5}}),
              DateTime(2021, 3, 9, 7, 5, 0));
    EXPECT_EQ(GetDateTimeFromDataResult({{"ret", "x"}}), DateTime());
    EXPECT_THROW(GetDateTimeFromDataResult({{"day", "x"}}), FormatError);
}

TEST(KestUtil, BarsTimesAndNames) {
    // 85 lies 0.625 of the way from 60 to 100, which is 125 of 200, and is rounded to 120, a
    // multiple of 20. An empty bar still shows one step.
    for (auto [value, width] : {std::pair{85.f, 120.f}, {60, 20}, {0, 20}, {150, 200}}) {
        EXPECT_FLOAT_EQ(GetRelativeSizeRound(100, 60, value, 200), width) << value;
    }
    EXPECT_FLOAT_EQ(GetRelativeSize(100, 60, 50, 200), -50);
    EXPECT_FLOAT_EQ(GetRelativeSize(100, 60, 150, 200), 200);

    for (auto [seconds, text] : {std::pair{0.f, "-"}, {0.4f, "00:00"}, {75.9f, "01:15"}, {6000, "100:00"}}) {
        EXPECT_EQ(SecondsToTime(seconds), text);
    }

    EXPECT_TRUE(ValidateName("Mr. Tom-2 小马"));
    for (int code : {44, 38, 64, 35, 124, 123, 125, 91, 93, 42, 36, 40, 41, 37, 95}) {
        EXPECT_FALSE(ValidateName(std::string("Tom") + char(code))) << code;
    }
    // The length is counted in characters, not bytes: one Chinese character is shorter than 2 and
    // so counts as empty.
    EXPECT_TRUE(StringIsNullOrEmpty("马", 2));
    EXPECT_FALSE(StringIsNullOrEmpty("小马", 2));
}

}  // namespace
}  // namespace Kestrune
