/*
 * Prepares a saved game by writing preference entries straight into the test's data folder. It
 * opens the folder and the preferences itself and closes both at the end, which leaves them for
 * the game to open. The further entries go in last, so they replace entries of the same key
 * written before them.
 */
#include "support/ready_save.h"

#include <numeric>

#include "engine/storage/files.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "player_data/levels/world_level_config.h"
#include "player_data/levels/world_level_data.h"
#include "support/testing.h"

namespace Kestrune::Testing {

void SetPreference(const std::string& key, const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number);
    Prefs::SetString(key, std::get<std::string>(value));
}

void WriteSave(const ReadySave& save) {
    Files::OpenDataFolder(DataFolder());
    Prefs::Open();

    std::vector<int> ids = save.horseIds;
    // Without ids, a count of 3 gives horses 1, 2 and 3. With ids, the count is ignored.
    if (ids.empty()) {
        ids.resize(std::size_t(save.horses));
        std::iota(ids.begin(), ids.end(), 1);
    }
    // Copies of the catalogue's horses, and no profile: the game under test must find its single instances untouched.
    const HorseItem* saddle = DefaultItems::instance().GetItem(DefaultItems::SADDLE_PADRAO_ID);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Horse horse = *DefaultHorses::instance().GetHorseById(std::to_string(ids[i]));
        horse.items = {saddle};
        horse.SaveSaddleWorn(save.saddled ? saddle : nullptr);
        // The key holds the place in the list and not the catalogue's id: horse 90, when it is the
        // only one, goes under horsedata_0.
        Prefs::SetString(fmt::format("horsedata_{}", i), horse.GetDataString());
        Prefs::SetString(fmt::format("horseitems_{}", i), horse.GetItemsString());
    }
    Prefs::SetInt("horsesnum", int(ids.size()));
    Prefs::SetInt("coins", save.coins);
    Prefs::SetInt("gems", save.gems);
    Prefs::SetInt("gender", save.gender);
    WorldLevelData{WorldLevelConfig::Default().GetLevelConfig(save.level)->xp, save.level}.Save();

    for (const auto& [key, value] : save.more) SetPreference(key, value);
    Prefs::Close();
    Files::CloseDataFolder();
}

}  // namespace Kestrune::Testing
