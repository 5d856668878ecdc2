/*
 * Matches a message to a scene and keeps its counters in the preferences under its id.
 * CountEntry() has to run before CountShowing(), which saves without loading.
 */
#include "stable/workouts/wo_msg.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"

namespace Kestrune {

bool WOMsg::BelongsTo(std::string_view sceneName) const {
    // Ignores case and accepts a part of the scene's name.
    return Strings::Contains(Strings::Lower(sceneName), Strings::Lower(Strings::Trim(scene_name)));
}

void WOMsg::CountEntry() {
    if (scenceEnterTimes <= 0) {
        scenceEnterTimes = Prefs::GetInt("entertimes_" + id);
        lastTimeShowed = Prefs::GetInt("lasttime_" + id);
        timesShowed = Prefs::GetInt("timesshowed_" + id);
    }
    Prefs::SetInt("entertimes_" + id, ++scenceEnterTimes);
}

void WOMsg::CountShowing() {
    // Records the entry number, not a clock time.
    lastTimeShowed = scenceEnterTimes;
    Prefs::SetInt("lasttime_" + id, lastTimeShowed);
    Prefs::SetInt("timesshowed_" + id, ++timesShowed);
}

}  // namespace Kestrune
