#pragma once

#include <string>
#include <vector>

#include "competitions/jumping/horse_event_data.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "support/player.h"
#include "support/ready_save.h"

namespace Kestrune {
struct MatchEvent;
class Text;
}  // namespace Kestrune

namespace Kestrune::Testing {

/// The defaults are those of a player who has had some practice.
struct RidingStyle {
    float pace = 0.75f;          ///< Where the push marker is kept, as a share of its bar.
    float unsteadiness = 0.05f;  ///< The standard deviation of the moment of each jump, in seconds.
    float lateness = 0;          ///< Seconds after the chalk, on average; negative is early.
    bool jumps = true;
    bool byKeys = false;
};

/// Rides a round of show-jumping by what a player sees: the push marker, the count of fences, and the horse coming
/// up to the chalk before the next one. Make it once the riding buttons are on the screen.
class ShowJumper {
public:
    explicit ShowJumper(RidingStyle style = {}, std::uint64_t seed = 1);

    /// Works the controls for the next frame.
    void Steer();

private:
    struct Control {
        const char* key;
        int finger;
        Vec2 at;
        bool down = false;
    };

    void Hold(Control& control, bool down) const;
    bool IsTimeToJump();
    void DrawError();

    RidingStyle _style;
    RandomSource _random;
    Control _faster, _jump;
    Ref<Object> _horse, _pushMarker;
    Ref<Text> _fenceCount;
    std::vector<Ref<Object>> _chalks;
    Vec3 _lastPosition;
    std::size_t _jumped = 0;  ///< The fences that a jump was begun for.
    float _error = 0;         ///< Of the coming jump.
};

/// Each goes from the standings through one run until they are back, and gives the record of that run.
HorseEventData RideRound(Player& player, RidingStyle style = {}, std::uint64_t seed = 1);
HorseEventData WatchRound(Player& player);
/// Rides a round that has begun.
HorseEventData FinishRound(Player& player, RidingStyle style = {}, std::uint64_t seed = 1);

/// Opens the jump scene of `event` for the first of the player's horses, without the menus, and with `course` as that
/// of the qualifying round. The game must be past its start-up.
void OpenCourse(Player& player, const MatchEvent& event, const std::string& course = "Curso01");

/// Saved games with one horse: the one that a player begins with, and the best there is in the best tack.
ReadySave FirstHorseSave();
ReadySave BestHorseSave();

}  // namespace Kestrune::Testing
