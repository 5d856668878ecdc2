#pragma once

namespace Kestrune {

struct WorldLevelConfig;

enum class XpResult {
    atLastLevel,  ///< Nothing was added.
    gained,
    levelUp,
};

/// The player's level and total of experience. Any number of copies may exist; all use the same preference entries.
struct WorldLevelData {
    void Load();
    void Save() const;

    /// The one rule for earning experience. The level rises by one at most, and what lies above its threshold is
    /// carried toward the next. Does not save.
    XpResult AddXp(int gain, const WorldLevelConfig& table);
    /// How far the total is from this level's threshold to the next, 0..1; 1 at the last level.
    float Progress(const WorldLevelConfig& table) const;

    int currentXp = 0;
    int currentLevel = 1;
};

}  // namespace Kestrune
