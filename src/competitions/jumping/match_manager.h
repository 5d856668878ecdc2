#pragma once

#include <string_view>
#include <vector>

#include "competitions/jumping/match_event.h"

namespace Kestrune {

/// Carries the chosen horse and the show-jumping match from the menus to the scenes. It lasts the whole run.
class MatchManager {
public:
    static MatchManager& instance();

    /// True during the player's run or a watched rival's.
    bool isPlaying() const;

    /// Draws the rivals of `currentEvent`, puts the player's horse last, and gives every horse a fresh record.
    void InitializeCurrentEvent(HorsePtr aPlayerHorse);
    /// Makes the training event the current one, prepares it for `horse` and loads its scene.
    void StartTraining(HorsePtr horse);

    /// Distinct horses of a catalogue group, other than `aIdOut` and the player's own, in the order drawn.
    static std::vector<HorsePtr> GetRandomHorses(int aGroup, int aNum, std::string_view aIdOut);
    /// Those whose id the player does not own.
    static std::vector<HorsePtr> GetHorseList(std::vector<HorsePtr> aLista);

    MatchEventPtr currentEvent;
    HorsePtr horsePlayerSelected;
    bool goingTrain = false;   ///< The horse selection leads to training.
    bool goingToFarm = false;  ///< The horse selection leads to the free ride.

private:
    MatchManager() = default;
    MatchManager(const MatchManager&) = delete;
};

}  // namespace Kestrune
