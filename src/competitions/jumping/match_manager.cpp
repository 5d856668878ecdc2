#include "competitions/jumping/match_manager.h"

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_event_data.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/horse_ring.h"
#include "player_data/profile/profile_data.h"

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
    const DefaultHorses& catalogue = DefaultHorses::instance();
    std::vector<HorsePtr> pool = GetHorseList(aGroup == 1 ? catalogue.horsesG1 : catalogue.horsesG2);
    std::erase_if(pool, [aIdOut](const HorsePtr& horse) { return horse->id == aIdOut; });

    std::vector<HorsePtr> drawn;
    while (int(drawn.size()) < aNum && !pool.empty()) {
        const auto horse = pool.begin() + Random::Range(0, int(pool.size()));
        drawn.push_back(*horse);
        pool.erase(horse);
    }
    return drawn;
}

std::vector<HorsePtr> MatchManager::GetHorseList(std::vector<HorsePtr> aLista) {
    return NotOwned(aLista);
}

}  // namespace Kestrune
