/*
 * Builds the fixed catalogue of jumping events and a training event from tables, and mixes new
 * events out of the catalogue. The catalogue is filled while the single manager is constructed, so
 * whoever obtains the instance finds it complete. Its events are handed out by shared pointer, so
 * a change made through one pointer is seen by every holder; a mixed event is a separate object.
 */
#include "competitions/jumping/events_manager.h"

#include "engine/core/random.h"

namespace Kestrune {
namespace {

constexpr int kFieldSize = 12;

struct Entry {
    const char *id, *name, *picture, *scene, *eventObject;
    int prize, cost, baseGroup;
    float barHeight;
};

// The row order becomes the order of eventsList, so a new row belongs where its barHeight keeps
// the column rising. Rows may share a scene, as 1 and 4 do, and then differ in their eventObject.
constexpr Entry kEvents[] = {
    {"1", "Mount Royal Cup", "Eve01", "Scene_Jump01 R7", "Evento01", 60, 0, 2, -0.0165f},
    {"2", "Maple Springs", "Eve03", "Scene_Jump02 R7", "Evento03", 120, 30, 1, -0.0135f},
    {"3", "Equestrian Stars", "Eve05", "Scene_Jump03 R7", "Evento05", 240, 40, 1, -0.0125f},
    {"4", "Equus Tournament", "Eve02", "Scene_Jump01 R7", "Evento02", 600, 100, 1, -0.0105f},
    {"5", "Watch Excel Cup", "Eve04", "Scene_Jump02 R7", "Evento04", 900, 150, 1, -0.0095f},
    {"6", "Northen Lights Jumping", "Eve06", "Scene_Jump03 R7", "Evento06", 1200, 300, 1, -0.0078f},
};
constexpr Entry kTraining{"", "Training", "Eve01", "Scene_training", "Evento01", 0, 0, 2, -0.018f};

// Both phases get the same pair of course names in every event; only the rest comes from the row.
MatchEventPtr MakeEvent(const Entry& entry, int horses) {
    return std::make_shared<MatchEvent>(MatchEvent{.id = entry.id,
                                                   .name = entry.name,
                                                   .state = EEventState::notInit,
                                                   .textureBG = entry.picture,
                                                   .sceneName = entry.scene,
                                                   .eventObjectName = entry.eventObject,
                                                   .eventObjectCurseName = "Curso01",
                                                   .eventObjectCurseNameF2 = "Curso02",
                                                   .numHorses = horses,
                                                   .cost = entry.cost,
                                                   .prize = entry.prize,
                                                   .baseGroup = entry.baseGroup,
                                                   .obstaculoAltura = entry.barHeight});
}

}  // namespace

EventsManager& EventsManager::instance() {
    // Constructed at the first call, which also fills the catalogue.
    static EventsManager manager;
    return manager;
}

void EventsManager::CreateEvents() {
    // This appends, so a second call would list each event twice.
    for (const Entry& entry : kEvents) eventsList.push_back(MakeEvent(entry, kFieldSize));
    eventTrain = MakeEvent(kTraining, 1);
    eventTrain->isTrain = true;
}

MatchEventPtr EventsManager::GetRandomCopyEvent(const MatchEvent& aEventBase, bool aRandomizaCurso) const {
    // The draw must leave out its upper bound, since the size is not a valid index. The list must
    // not be empty, and the base event itself may be drawn.
    const MatchEvent& grounds = *eventsList[Random::Range(0, int(eventsList.size()))];
    const std::string courses[] = {grounds.eventObjectCurseName, grounds.eventObjectCurseNameF2};
    // Each phase draws for itself, so both can land on the same course. Without randomizing, phase
    // one takes index 0 and phase two index 1.
    const auto course = [&](int usual) { return courses[aRandomizaCurso ? Random::Range(0, 2) : usual]; };
    // With event 1 as the base and event 5 as the grounds, the result costs 0 and pays 60 with
    // bars of -0.0165, but is held in "Scene_Jump02 R7" at "Evento04".
    return std::make_shared<MatchEvent>(MatchEvent{.id = aEventBase.id,
                                                   .name = aEventBase.name,
                                                   .state = EEventState::notInit,
                                                   .textureBG = grounds.textureBG,
                                                   .sceneName = grounds.sceneName,
                                                   .eventObjectName = grounds.eventObjectName,
                                                   .eventObjectCurseName = course(0),
                                                   .eventObjectCurseNameF2 = course(1),
                                                   .numHorses = aEventBase.numHorses,
                                                   .cost = aEventBase.cost,
                                                   .prize = aEventBase.prize,
                                                   .baseGroup = aEventBase.baseGroup,
                                                   .obstaculoAltura = aEventBase.obstaculoAltura});
}

}  // namespace Kestrune
