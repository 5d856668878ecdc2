/*
 * Clears a run's record between rounds and starts its clock, which further calls leave alone until
 * a reset.
 */
#include "competitions/jumping/horse_event_data.h"

#include "engine/core/time.h"

namespace Kestrune {

// The kept flags are read before the assignment overwrites them; the other fields return to their
// defaults.
void HorseEventData::Reset(bool resetClassified) {
    *this = {.classified = classified && !resetClassified, .isPlayer = isPlayer};
}

void HorseEventData::InitEvent() {
    if (initEvent) return;
    initEvent = true;
    startTime = Time::time();
}

}  // namespace Kestrune
