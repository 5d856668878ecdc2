#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class Object;

enum class EEventState {
    none = 0,
    notInit = 1,         ///< Prepared, with no run set up yet.
    horseSelection = 2,  ///< Between runs.
    paused = 3,
    aiPlaying = 4,
    humanPlaying = 5,
    phaseEnd = 6,  ///< The qualifying round is ranked.
    end = 7,       ///< The final is ranked.
};

/// A show-jumping event, and the match last prepared in it: a qualifying round for the whole field, then a final for
/// the horses with the fewest faults.
struct MatchEvent {
    /// `obstaculoAltura` counts in units of `kMetresPerAltura`, from `kMetresAtAlturaZero` above the ground.
    static constexpr float kMetresPerAltura = 50, kMetresAtAlturaZero = 1.9f;

    /// Ranks the phase that has just ended, by faults and then whole seconds. Training is never ranked.
    void EndJump();
    /// Moves the horses that did not qualify to `horsesOut`. With `aReset` the others' records are cleared.
    void SetupSecondPhase(bool aReset);
    /// Shares out the purse over `horses` as they stand, and in the final gives the places.
    void CalcPrizes();

    float barMetres() const { return obstaculoAltura * kMetresPerAltura + kMetresAtAlturaZero; }

    std::string id;
    std::string name;
    EEventState state = EEventState::none;
    std::string textureBG;  ///< The key of its picture.
    bool isTrain = false;

    std::string sceneName;
    std::string eventObjectName;         ///< The scene object that holds its courses.
    std::string eventObjectCurseName;    ///< The course of the qualifying round.
    std::string eventObjectCurseNameF2;  ///< The course of the final.
    std::vector<Ref<Object>> cursos;

    int numHorses = 5;  ///< After the qualifying round, those that qualified.
    int cost = 0;       ///< Coins, taken when the result is settled.
    int prize = 0;
    HorsePtr playerHorse;
    HorsePtr currentHorse;            ///< Whose run is on, or was last.
    std::vector<HorsePtr> horses;     ///< As drawn, with the player's last; once ranked, the best first.
    std::vector<HorsePtr> horsesOut;  ///< Meaningful from phase 2 on.
    int baseGroup = 0;                ///< The catalogue group of the rivals.
    int numObstacle = 0;              ///< The bars of the course that is up.
    int numHorsesEnd = 0;             ///< Runs finished in this phase.
    float obstaculoAltura = -0.013f;  ///< The local height of every bar.
    int currentPhase = 1;
    int numHorsesOriginal = -1;  ///< `numHorses` as it was before the first preparation.
    int levelRequirement = 0;
};

using MatchEventPtr = std::shared_ptr<MatchEvent>;

}  // namespace Kestrune
