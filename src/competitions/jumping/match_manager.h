#pragma once

namespace Kestrune {

/// What the menus and the jump scenes know of the match being prepared. It lasts the whole run.
class MatchManager {
public:
    static MatchManager& instance() {
        static MatchManager manager;
        return manager;
    }

    bool goingTrain = false;   ///< The horse selection leads to training.
    bool goingToFarm = false;  ///< The horse selection leads to the free ride.
};

}  // namespace Kestrune
