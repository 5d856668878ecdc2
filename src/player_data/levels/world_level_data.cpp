/*
 * Holds the rules that turn experience into levels, and stores both numbers in the preferences.
 * AddXp and Progress take the level table from the caller and change or read just the two members.
 * A gain lasts beyond the run once the caller has used Save.
 */
#include "player_data/levels/world_level_data.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "player_data/levels/world_level_config.h"
#include "player_data/saturating.h"

namespace Kestrune {
namespace {

constexpr std::string_view kXpKey = "wl_xp", kLevelKey = "wl_level";

}  // namespace

void WorldLevelData::Load() {
    currentXp = Prefs::GetInt(kXpKey, 0);
    currentLevel = Prefs::GetInt(kLevelKey, 1);
}

void WorldLevelData::Save() const {
    Prefs::SetInt(kXpKey, currentXp);
    Prefs::SetInt(kLevelKey, currentLevel);
    Prefs::Save();
}

XpResult WorldLevelData::AddXp(int gain, const WorldLevelConfig& table) {
    if (table.levels.empty() || currentLevel >= table.maxLevel()) return XpResult::atLastLevel;
    currentXp = SaturatingSum(currentXp, gain);
    // The next level exists, since the last one returned above. With thresholds 0, 100 and 250,
    // level 1 with 90 points and a gain of 200 reaches 290 and rises to level 2. Level 3 has to
    // wait for another call.
    if (currentXp < table.GetLevelConfig(currentLevel + 1)->xp) return XpResult::gained;
    ++currentLevel;
    return XpResult::levelUp;
}

float WorldLevelData::Progress(const WorldLevelConfig& table) const {
    if (table.levels.empty() || currentLevel >= table.maxLevel()) return 1;
    const auto from = float(table.GetLevelConfig(currentLevel)->xp);
    const auto to = float(table.GetLevelConfig(currentLevel + 1)->xp);
    // Equal thresholds would divide by zero, so they count as full. Between 100 and 250, a total
    // of 175 gives 0.5. A carried total of 290 would pass 1 and is clamped.
    return from == to ? 1 : std::clamp((float(currentXp) - from) / (to - from), 0.f, 1.f);
}

}  // namespace Kestrune
