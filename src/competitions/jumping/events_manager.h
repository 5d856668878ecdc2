#pragma once

#include <vector>

#include "competitions/jumping/match_event.h"

namespace Kestrune {

/// The catalogue of show-jumping events. It lasts the whole run.
class EventsManager {
public:
    static EventsManager& instance();

    /// A new event with the name, money, rivals and bars of `aEventBase`, held on the grounds of any event of the
    /// catalogue. With `aRandomizaCurso` each phase has either of that event's two courses.
    MatchEventPtr GetRandomCopyEvent(const MatchEvent& aEventBase, bool aRandomizaCurso) const;

    std::vector<MatchEventPtr> eventsList;  ///< From the lowest bars to the highest.
    MatchEventPtr eventTrain;

private:
    EventsManager() { CreateEvents(); }
    EventsManager(const EventsManager&) = delete;

    void CreateEvents();
};

}  // namespace Kestrune
