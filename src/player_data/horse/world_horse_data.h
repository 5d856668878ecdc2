#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Kestrune {

/// What the farm remembers of one horse.
struct HorseWorld {
    explicit HorseWorld(std::string horseId) : id(std::move(horseId)) {}

    /// A horse that was never cleaned, or whose date cannot be read, was cleaned a day ago.
    void Load();
    /// Writes the entry; it is stored with the next save of the preferences.
    void Save() const;
    std::string key() const { return "hw_lastclean_" + id; }

    std::string id;
    DateTime lastTimeClean;  ///< By the device's clock.
};

class WorldHorseData {
public:
    static WorldHorseData& instance();

    /// Loads the record when it is first asked for. It then lasts the whole run.
    HorseWorld& GetHorseWorld(std::string_view id);

private:
    std::deque<HorseWorld> _horses;
};

}  // namespace Kestrune
