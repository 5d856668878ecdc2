/*
 * Keeps the time of each horse's last cleaning and shares one record per horse id. GetHorseWorld
 * searches the records of this run and loads a new one from the preferences on the first request.
 * Callers change the record through the reference they get, and the change reaches the preferences
 * when they call Save.
 */
#include "player_data/horse/world_horse_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/fields.h"
#include "player_data/kest_util.h"

namespace Kestrune {

void HorseWorld::Load() {
    // Set before the key is looked up, so that both a missing entry and a failed read end with
    // this date.
    lastTimeClean = Time::Now().AddDays(-1);
    if (!Prefs::HasKey(key())) return;
    try {
        lastTimeClean = KestUtil::GetDateTimeFromString(Prefs::GetString(key()), 0);
    } catch (const FormatError& error) {
        Log::Warning("The cleaning date of horse {} cannot be read: {}", id, error.what());
    }
}

void HorseWorld::Save() const {
    Prefs::SetString(key(), KestUtil::GetStringFromDateTime(lastTimeClean));
}

WorldHorseData& WorldHorseData::instance() {
    static WorldHorseData data;
    return data;
}

HorseWorld& WorldHorseData::GetHorseWorld(std::string_view id) {
    if (const auto found = std::ranges::find(_horses, id, &HorseWorld::id); found != _horses.end()) return *found;
    // Adding at the end of a deque does not move its elements, so references handed out earlier
    // stay valid.
    HorseWorld& record = _horses.emplace_back(std::string(id));
    record.Load();
    return record;
}

}  // namespace Kestrune
