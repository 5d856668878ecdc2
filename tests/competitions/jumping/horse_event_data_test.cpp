/*
 * Checks the data of one run: a second InitEvent leaves the start time at 1 instead of 2, and
 * Reset clears the faults, dropping classified only when given true.
 */
#include "competitions/jumping/horse_event_data.h"

#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(HorseEventData, TheClockStartsOncePerRunAndAResetKeepsWhoQualified) {
    HorseEventData run{.faults = 2, .classified = true, .isPlayer = true};
    Testing::RunSeconds(1);
    run.InitEvent();
    Testing::RunSeconds(1);
    run.InitEvent();
    EXPECT_NEAR(run.startTime, 1, 0.01);

    run.Reset(false);
    EXPECT_TRUE(run.classified && !run.initEvent && run.faults == 0);
    run.Reset(true);
    EXPECT_TRUE(run.isPlayer && !run.classified);
}

}  // namespace
}  // namespace Kestrune
