#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "support/player.h"

namespace Kestrune {
class Object;
}

namespace Kestrune::Testing {

struct RidingStyle {
    bool keepsBand = true;  ///< And sprints at the signal; otherwise it holds full throttle all the way.
    bool jumps = true;
    int lane = 0;  ///< -1 or 1 holds that lane button all the way.
};

/// Rides a cross-country race by touches. It goes by what is on the screen (the gauge, the tip light and the fences
/// ahead of its horse), taps no faster than a person, and misjudges each take-off a little.
class CrossRider {
public:
    explicit CrossRider(Player& player, RidingStyle style = {}, std::uint64_t seed = 1);

    /// Enters a horse of the profile, or else of the catalogue, as the horse selection does.
    static void EnterEvent(const std::string& horseId = "1");
    /// From the brackets to the count-down. A `course` can be asked for in the first race, by reseeding the game.
    void GoToStart(std::optional<int> course = {}, std::uint64_t seed = 1);
    /// Puts down and lifts its fingers for the next frame, which the caller runs.
    void Step();
    /// Rides until `done` holds, by default until all four are home.
    void Ride(const std::function<bool()>& done = {});

    bool isRacing() const;
    /// The horse that the camera follows.
    static Object& horse();

private:
    int WantedDrive();
    bool FenceIsNear();
    /// Keeps `finger` on that button, or off the screen for an empty name.
    void Hold(int finger, const std::string& button);

    Player& _player;
    RidingStyle _style;
    RandomSource _random;
    Ref<Object> _push, _tip, _needle, _band;
    std::vector<Ref<Object>> _fences;  ///< Those still ahead.
    float _takeOff = 0;
    float _tapEnds = 0;
    int _tapped = 0;
    std::array<std::string, 3> _held;
    std::array<Vec2, 3> _heldAt;
};

}  // namespace Kestrune::Testing
