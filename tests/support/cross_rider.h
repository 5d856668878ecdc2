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

/// Which lane button is held: none, one of them all the way, or the one toward the inside of the bend ahead.
enum class Lane { left = -1, own = 0, right = 1, inside };

struct RacingStyle {
    bool keepsBand = true;  ///< And sprints at the signal; otherwise it holds full throttle all the way.
    bool jumps = true;
    Lane lane = Lane::inside;
};

/// Rides a cross-country race by touches. It goes by what is on the screen (the gauge, the tip light and the bends and
/// fences ahead of its horse), taps no faster than a person, and misjudges each take-off a little.
class CrossRider {
public:
    explicit CrossRider(Player& player, RacingStyle style = {}, std::uint64_t seed = 1);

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
    int WantedLane();
    bool FenceIsNear();
    /// Keeps `finger` on that button, or off the screen for an empty name.
    void Hold(int finger, const std::string& button);

    Player& _player;
    RacingStyle _style;
    RandomSource _random;
    Ref<Object> _push, _tip, _needle, _band, _bends;
    std::size_t _nextBend = 0;
    std::vector<Ref<Object>> _fences;  ///< Those still ahead.
    float _takeOff = 0;
    float _tapEnds = 0;
    int _tapped = 0;
    std::array<std::string, 3> _held;
    std::array<Vec2, 3> _heldAt;
};

}  // namespace Kestrune::Testing
