/*
 * Reads the level thresholds and experience rates from a JSON file and answers questions about
 * them. Default loads the table on its first call and then shares that one constant copy.
 * LoadTable checks the thresholds first, so code that uses the shared table can count on at least
 * one level and on totals that do not fall.
 */
#include "player_data/levels/world_level_config.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/json.h"

namespace Kestrune {
namespace {

constexpr std::string_view kTablePath = "data/levels.json";

WorldLevelConfig LoadTable() {
    const Json table = Json::Load(kTablePath);
    const Json& actions = table["actions"];
    WorldLevelConfig config{
        .xpPs_ride = table["xpPs_ride"].AsInt(),
        .actions = {{EHorseActionAnim::grooming, actions["grooming"].AsInt()},
                    {EHorseActionAnim::feed, actions["feed"].AsInt()},
                    {EHorseActionAnim::clean, actions["clean"].AsInt()}},
    };
    for (const Json& xp : table["levels"].items()) config.levels.push_back({xp.AsInt()});
    // An empty list counts as sorted, so it needs its own test. Equal neighbours pass: 0, 100, 100
    // is accepted, and 0, 200, 100 throws.
    if (config.levels.empty() || !std::ranges::is_sorted(config.levels, {}, &LevelConfig::xp)) {
        throw AssetError(kTablePath, "needs levels with rising totals");
    }
    return config;
}

}  // namespace

const WorldLevelConfig& WorldLevelConfig::Default() {
    // When LoadTable throws, the static stays uninitialised and the next call tries to load again.
    static const WorldLevelConfig config = LoadTable();
    return config;
}

const LevelConfig* WorldLevelConfig::GetLevelConfig(int level) const {
    // Level 1 is at index 0. With 10 levels, level 0 gives the first entry and level 12 the tenth.
    // The test for empty comes first because std::clamp needs bounds in order.
    return levels.empty() ? nullptr : &levels[std::size_t(std::clamp(level, 1, maxLevel()) - 1)];
}

int WorldLevelConfig::GetXPForAction(EHorseActionAnim action) const {
    const auto found = std::ranges::find(actions, action, &LevelPerAction::action);
    // An action without an entry earns 0, as goEvent and goTrain do in the loaded table.
    return found == actions.end() ? 0 : found->actionXP;
}

}  // namespace Kestrune
