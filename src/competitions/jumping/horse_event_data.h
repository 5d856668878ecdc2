#pragma once

namespace Kestrune {

/// A horse's record in the show-jumping match it takes part in. Times are seconds of the game clock.
struct HorseEventData {
    /// Clears the run for the next round. `isPlayer` always stays, and `classified` unless asked.
    void Reset(bool resetClassified);
    /// Starts the run's clock, once.
    void InitEvent();

    bool initEvent = false;      ///< The clock has started.
    bool completeEvent = false;  ///< The run is over: ridden, watched or simulated.
    float startTime = 0;
    float endTime = 0;
    int faults = 0;
    int obstaculos = 0;  ///< Fences passed.
    bool isJumping = false;
    float timeLastFault = 0;
    float totalSeconds = 0;
    bool classified = false;  ///< Qualified for the final.
    bool isPlayer = false;
    int place = 0;  ///< In the final; 1 is the winner.
    int prize = 0;  ///< Coins.
};

}  // namespace Kestrune
