/*
 * Draws a result in place of a ride: a random time, then tests of talent against random fences,
 * then extra faults. Faults are added to the record, so those it already holds count too.
 */
#include "competitions/jumping/simulated_runs.h"

#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/match_event.h"
#include "engine/core/random.h"

namespace Kestrune {
namespace {

constexpr int kFastestSeconds = 60, kSlowestSeconds = 79;
constexpr int kHardFences = 5;
constexpr float kBestTalent = 3 * Horse::MAX_ATTR;
constexpr float kEasiestFence = 0.65f * kBestTalent;
constexpr float kWorstEffort = 0.82f, kBestEffort = 1.3f;
constexpr float kCareAfterFault = 1.1f;
constexpr int kOutclassedFaults = 3;
constexpr int kMostExtraFaults = 3;

}  // namespace

void SimulatedRuns::Draw(Horse& horse, const MatchEvent& event) {
    HorseEventData& run = *horse.eventData;
    run.totalSeconds = float(Random::Range(kFastestSeconds, kSlowestSeconds + 1));
    run.obstaculos = event.numObstacle;

    auto talent = float(horse.stamina + horse.mindfulness + horse.impulse);
    for (int fence = 0; fence < kHardFences; ++fence) {
        // With a talent half of `kBestTalent`, the effort is 0.41 to 0.65 of the best while fences
        // start at 0.65, so a fault is all but certain. It lifts talent to 0.55, and the next try
        // can reach 0.715.
        const float asked = Random::Range(kEasiestFence, kBestTalent);
        if (asked <= Random::Range(kWorstEffort * talent, kBestEffort * talent)) continue;
        ++run.faults;
        talent *= kCareAfterFault;
    }
    if (horse.group > event.baseGroup) run.faults += kOutclassedFaults;
    if (--_flagFaltasAdicionais <= 0) {
        _flagFaltasAdicionais = kRunsToABadOne;
        run.faults += Random::Range(1, kMostExtraFaults + 1);
    }
}

}  // namespace Kestrune
