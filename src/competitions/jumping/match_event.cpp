/*
 * Ranks a finished phase, shares out its purse and moves the match on. EndJump turns each record
 * into one number, sorts by it, pays by position, and then either ends the final or marks the
 * horses with the fewest faults as qualified. SetupSecondPhase splits the field by that mark.
 */
#include "competitions/jumping/match_event.h"

#include <algorithm>
#include <utility>

#include "competitions/jumping/horse_event_data.h"

namespace Kestrune {
namespace {

constexpr int kFaultWeight = 9999;  ///< In seconds: more than any run takes.
constexpr int kEliminatedWeight = 20 * kFaultWeight;
constexpr int kMostFaults = 999;
constexpr float kQualifyingPurseShare = 0.6f;
constexpr int kLastPlacePrize = 5;

/// Lowest `orderFactor` first. Of equal horses the later ranks first, except that the first two of a field of three
/// keep their order when both beat the third.
void Rank(std::vector<HorsePtr>& horses) {
    const auto worse = [](const HorsePtr& a, const HorsePtr& b) { return a->CompareTo(*b) < 0; };
    if (horses.size() == 3) {
        for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
            if (worse(horses[b], horses[a])) std::swap(horses[a], horses[b]);
        }
    } else {
        std::ranges::stable_sort(horses, worse);
    }
    std::ranges::reverse(horses);
}

/// The share by which a prize falls short of the one before it.
float DropAt(std::size_t rank) {
    constexpr float kDrops[] = {0, 0.3f, 0.2f, 0.1f};
    return kDrops[std::min(rank, std::size(kDrops) - 1)];
}

}  // namespace

void MatchEvent::EndJump() {
    if (isTrain) return;

    int fewestFaults = kMostFaults;
    for (const HorsePtr& horse : horses) {
        const HorseEventData& run = *horse->eventData;
        // Two faults in 65.9 s give 2 * 9999 + 65 = 20063, so time only decides between horses
        // with equal faults.
        horse->orderFactor = run.faults * kFaultWeight + int(run.totalSeconds);
        if (currentPhase == 2 && !run.classified) {
            horse->orderFactor += kEliminatedWeight;
        } else {
            fewestFaults = std::min(fewestFaults, run.faults);
        }
    }
    Rank(horses);
    CalcPrizes();
    if (currentPhase == 2) {
        state = EEventState::end;
        return;
    }

    numHorses = 0;
    for (const HorsePtr& horse : horses) {
        horse->eventData->classified = horse->eventData->faults == fewestFaults;
        numHorses += horse->eventData->classified;
    }
    state = EEventState::phaseEnd;
    numHorsesEnd = 0;
    // When the player alone qualified there is nobody to ride against, so the final is ranked at
    // once on the qualifying record, which `false` keeps. The nested call is in phase 2 and
    // returns before it gets here.
    if (numHorses == 1 && playerHorse->eventData->classified) {
        SetupSecondPhase(false);
        EndJump();
    }
}

void MatchEvent::SetupSecondPhase(bool aReset) {
    horsesOut.clear();
    // The exchange empties `horses` so that it can be refilled while the old list is walked. Both
    // lists keep the ranking order.
    for (const HorsePtr& horse : std::exchange(horses, {})) {
        const bool qualified = horse->eventData->classified;
        if (qualified && aReset) horse->eventData->Reset(false);
        (qualified ? horses : horsesOut).push_back(horse);
    }
    currentPhase = 2;
    state = horses.size() > 1 ? EEventState::horseSelection : EEventState::end;
}

void MatchEvent::CalcPrizes() {
    const bool isFinal = currentPhase == 2;
    float amount = isFinal ? float(prize) : float(prize) * kQualifyingPurseShare;
    for (std::size_t rank = 0; rank < horses.size(); ++rank) {
        HorseEventData& run = *horses[rank]->eventData;
        // A final purse of 1000 pays 1000, 700, 560 and 504; in a qualifying round the same purse
        // pays five horses 600, 420, 336, 302 and 5.
        amount -= amount * DropAt(rank);
        run.prize = !isFinal && rank + 1 == horses.size() ? kLastPlacePrize : int(amount);
        if (isFinal) run.place = int(rank) + 1;
    }
}

}  // namespace Kestrune
