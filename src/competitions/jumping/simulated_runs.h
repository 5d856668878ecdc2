#pragma once

namespace Kestrune {

class Horse;
struct MatchEvent;

/// Draws the results of runs that nobody rides. Every third one has extra faults.
class SimulatedRuns {
public:
    /// Gives the horse's record a time and all the fences, and adds its faults.
    void Draw(Horse& horse, const MatchEvent& event);

private:
    static constexpr int kRunsToABadOne = 3;

    int _flagFaltasAdicionais = kRunsToABadOne;
};

}  // namespace Kestrune
