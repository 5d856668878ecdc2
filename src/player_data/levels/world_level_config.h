#pragma once

#include <vector>

#include "player_data/levels/horse_action_anim.h"

namespace Kestrune {

struct LevelConfig {
    int xp = 0;  ///< The total that reaches this level.
};

struct LevelPerAction {
    EHorseActionAnim action = EHorseActionAnim::none;
    int actionXP = 0;
};

/// The level table, and what earns experience.
struct WorldLevelConfig {
    /// The game's table, from `data/levels.json`.
    static const WorldLevelConfig& Default();

    int maxLevel() const { return int(levels.size()); }
    /// The nearest entry for a level outside the table; null only when the table is empty.
    const LevelConfig* GetLevelConfig(int level) const;
    int GetXPForAction(EHorseActionAnim action) const;

    int xpPs_ride = 0;  ///< For each second of riding.
    // Competitions give no experience; nothing reads these three.
    int eventXP = 250;
    int eventSecondPhaseXP = 250;
    int eventWin = 500;
    std::vector<LevelPerAction> actions;
    std::vector<LevelConfig> levels;  ///< From level 1, with rising totals.
};

}  // namespace Kestrune
