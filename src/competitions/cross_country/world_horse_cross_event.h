#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "competitions/cross_country/cross_event_bracket.h"

namespace Kestrune {

enum class ECrossEventType { none = 0, elimination = 1, singleRace = 2 };
enum class ECrossEventControlType { none = 0, playerControl = 1, partialPlayerControl = 2, autoControl = 3 };
enum class ECrossEventState { none = 0, waitingToStart = 1, started = 2, paused = 3, ended = 4, canceled = 5 };

class WorldHorseCrossEvent;
using CrossEventPtr = std::shared_ptr<WorldHorseCrossEvent>;

/// A cross-country event: four quarter brackets, two semi brackets and a final, of which the first two go on. The
/// player's bracket is raced and the others are decided by a draw.
class WorldHorseCrossEvent {
public:
    static constexpr int kQuarterPhase = 1, kSemiPhase = 2, kFinalPhase = 3;

    static std::vector<CrossEventPtr> CreateDefautlEvents();
    /// A new template, or null for an unknown id.
    static CrossEventPtr GetEventbyId(int aId);
    /// A new event like `aEvent` with the rivals drawn and dressed. The player's horse heads the first bracket.
    static CrossEventPtr CloneAndSetup(const WorldHorseCrossEvent& aEvent, HorsePtr aPlayerHorse);
    /// Different horses of a catalogue group, none of them the player's.
    static std::vector<HorsePtr> GetRandomHorses(int aGroup, int aNum, std::string_view aIdOut);
    /// The list without the horses that the player owns.
    static std::vector<HorsePtr> GetHorseList(std::vector<HorsePtr> aLista);

    WorldHorseCrossEvent(int aId, ECrossEventType aType, ECrossEventControlType aControlType, int aNumHorses,
                         float aTimePenaly, int aCoinsPrize, int aGemsPrize);

    void PreparStartEvent() { Restart(ECrossEventState::waitingToStart); }
    void StartEvent();
    /// Stops the game's clock. A second pause changes nothing.
    void PauseEvent();
    void UnPauseEvent();
    void AddTime();
    /// Seconds of the running race.
    float totalTime() const { return _totalTime; }
    bool CanHorseMove() const;
    void EndPhase() {}

    /// Of the present phase.
    std::vector<CrossEventBracketPtr> GetPhaseBrackets() const;
    /// The bracket of the present phase in which the player rides, if any.
    CrossEventBracketPtr GetPlayerBracket() const;
    /// Draws the better half of a bracket that is not raced, by power, stamina and luck.
    static void SimulateBracket(CrossEventBracket& aBracket);
    /// Makes the brackets of `currentPhase` from the winners of the phase before.
    void FillNextPhaseBrackets();
    CrossEventHorsePtr GetWinner() const;

    int id;
    ECrossEventType eventType;
    ECrossEventControlType controlType;
    int numHorses;
    int numWinnersPerBracket;
    float timePenalty = 2;
    int coinsPrize;  ///< What is paid comes from `CrossUIResult`.
    int gemsPrize;
    int currentPhase = kQuarterPhase;
    int totalPhases = kFinalPhase;
    std::vector<CrossEventHorsePtr> horsesList;  ///< Of an event that is not an elimination.
    std::vector<CrossEventBracketPtr> quarterbrackets;
    std::vector<CrossEventBracketPtr> semibrackets;
    CrossEventBracketPtr finalbracket;
    ECrossEventState eventState = ECrossEventState::none;
    ECrossEventState stateBeforePause = ECrossEventState::none;
    HorsePtr playerHorse;

private:
    void Restart(ECrossEventState state);

    float _startTime = 0;
    float _totalTime = 0;
};

}  // namespace Kestrune
