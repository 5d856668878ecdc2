#pragma once

#include <span>

#include "support/menu_player.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {

struct Trip;

/// A player who stops to look at each screen on the way.
class Tourist : public MenuPlayer {
public:
    static constexpr double kLongestSlide = 1.1;

    /// Called whenever the screen has come to rest, with what led to it.
    std::function<void(const std::string& after)> onScreen;

    Tourist();

    void Take(const Trip& trip);
    /// Taps these in turn, and closes the tips and the coach's advice that come up in between.
    void Visit(std::initializer_list<std::string> buttons);
    void Look(const std::string& after, double seconds = kLongestSlide);

private:
    void WaitUntilStill();
};

/// A way from the farm's menu back to it.
struct Trip {
    const char* name;
    void (*take)(Tourist&);
};

/// Through the farm's own panels and controls.
std::span<const Trip> TripsOnTheFarm();
/// Through the other scenes. These can be taken any number of times.
std::span<const Trip> TripsAway();
/// To the show-jumping grounds that those leave out, whose screens are the same.
std::span<const Trip> TripsToOtherVenues();

/// A saved game with the means for every trip.
ReadySave TouristSave();

}  // namespace Kestrune::Testing
