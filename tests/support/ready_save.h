#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"

namespace Kestrune::Testing {

struct ReadySave {
    int coins = 600;
    int gems = 5;
    int level = 1;                             ///< With the experience that just reaches it.
    int horses = 1;                            ///< The first of the catalogue, not yet fed or groomed.
    std::vector<int> horseIds;                 ///< Catalogue horses to own in place of those.
    bool saddled = true;                       ///< Each wears the default saddle, which it owns either way.
    int gender = 2;                            ///< The rider's.
    std::map<std::string, Prefs::Value> more;  ///< Further entries, written last.
};

void SetPreference(const std::string& key, const Prefs::Value& value);

/// Writes a saved game into the test's data folder. Call it before the game starts.
void WriteSave(const ReadySave& save = {});

}  // namespace Kestrune::Testing
