#pragma once

#include "support/cross_rider.h"

namespace Kestrune::Testing {

/// What was seen of one race. The extremes are over all four horses, from the start until they stand in the run-out.
struct CrossTrial {
    float seconds = 0;  ///< The player's.
    int place = 0;
    int faults = 0;
    float fastestRival = 0, slowestRival = 0;  ///< Seconds.
    int rivalFaults = 0;
    float widest = 0;     ///< From the middle of the track.
    float offGround = 0;  ///< Above or below it.
    float slowest = 0;    ///< The lowest speed over the ground, between getting up to speed and finishing.
    float runOut = 0;     ///< The farthest that one went beyond the finish.
};

/// Opens the scene anew and rides the first race of an event. The same seed draws the same rivals for every style.
/// Throws when a horse does not finish, or does not come to rest afterwards.
CrossTrial RunCrossTrial(Player& player, int course, RacingStyle style, std::uint64_t seed,
                         const std::string& horseId = "1");

}  // namespace Kestrune::Testing
