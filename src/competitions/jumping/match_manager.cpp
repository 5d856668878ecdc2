/*
 * Holds the one current event and prepares it for a match. InitializeCurrentEvent takes
 * `currentEvent` as already set, restores the field size, draws rivals from horses the player does
 * not own and clears the progress of the last match. StartTraining puts the training event through
 * that same preparation before loading its scene.
 */
#include "competitions/jumping/match_manager.h"

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_event_data.h"
#include "competitions/rivals.h"
#include "engine/scene/scene.h"
#include "player_data/horse/horse_ring.h"

namespace Kestrune {

MatchManager& MatchManager::instance() {
    static MatchManager manager;
    return manager;
}

bool MatchManager::isPlaying() const {
    return currentEvent &&
           (currentEvent->state == EEventState::aiPlaying || currentEvent->state == EEventState::humanPlaying);
}

void MatchManager::InitializeCurrentEvent(HorsePtr aPlayerHorse) {
    MatchEvent& event = *currentEvent;
    // EndJump lowers `numHorses` to the number of qualifiers, so the first value is kept; a field
    // of 5 is again 4 rivals and the player in the next match.
    if (event.numHorsesOriginal < 0) event.numHorsesOriginal = event.numHorses;
    event.numHorses = event.numHorsesOriginal;

    event.playerHorse = aPlayerHorse;
    event.horses = GetRandomHorses(event.baseGroup, event.numHorses - 1, aPlayerHorse->id);
    event.horses.push_back(aPlayerHorse);
    for (const HorsePtr& horse : event.horses) horse->eventData = std::make_shared<HorseEventData>();

    event.numObstacle = 0;
    event.currentHorse = nullptr;
    event.numHorsesEnd = 0;
    event.state = EEventState::notInit;
    event.currentPhase = 1;
}

void MatchManager::StartTraining(HorsePtr horse) {
    horsePlayerSelected = horse;
    currentEvent = EventsManager::instance().eventTrain;
    InitializeCurrentEvent(std::move(horse));
    Scene::Load(currentEvent->sceneName);
}

std::vector<HorsePtr> MatchManager::GetRandomHorses(int aGroup, int aNum, std::string_view aIdOut) {
    return Rivals::Draw(GetHorseList(Rivals::OfGroup(aGroup)), aNum, aIdOut);
}

std::vector<HorsePtr> MatchManager::GetHorseList(std::vector<HorsePtr> aLista) {
    return NotOwned(aLista);
}

}  // namespace Kestrune
