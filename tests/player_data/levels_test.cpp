/*
 * Adds experience to WorldLevelData, first against a small table and then against the default one.
 * The total is carried across levels, one AddXp call raises the level by at most one, and Progress
 * is the share of the way to the next threshold.
 */
#include "player_data/levels/world_level_config.h"
#include "player_data/levels/world_level_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(Levels, ExperienceIsCarriedAndRaisesOneLevelAtATime) {
    const WorldLevelConfig table{.levels = {{0}, {100}, {300}}};
    struct Case {
        WorldLevelData before;
        int gain;
        XpResult result;
        int xp, level;
        float progress;
    };
    // 90 + 60 gives 150, a quarter of the way from 100 to 300. 90 + 250 passes 300 but stops at
    // level 2 with a full bar; the next point brings level 3, where further gains are dropped.
    for (Case c : {Case{{90, 1}, 9, XpResult::gained, 99, 1, 0.99f},
                   {{90, 1}, 10, XpResult::levelUp, 100, 2, 0},
                   {{90, 1}, 60, XpResult::levelUp, 150, 2, 0.25f},
                   {{90, 1}, 250, XpResult::levelUp, 340, 2, 1},
                   {{340, 2}, 1, XpResult::levelUp, 341, 3, 1},
                   {{341, 3}, 50, XpResult::atLastLevel, 341, 3, 1}}) {
        WorldLevelData data = c.before;
        EXPECT_EQ(data.AddXp(c.gain, table), c.result) << c.gain;
        EXPECT_EQ(std::pair(data.currentXp, data.currentLevel), std::pair(c.xp, c.level));
        EXPECT_FLOAT_EQ(data.Progress(table), c.progress) << c.gain;
    }
    // An empty table counts as being at the last level, and level numbers outside a table are
    // clamped to its ends.
    EXPECT_EQ(WorldLevelData().AddXp(10, WorldLevelConfig()), XpResult::atLastLevel);
    EXPECT_EQ(table.GetLevelConfig(-5)->xp, 0);
    EXPECT_EQ(table.GetLevelConfig(9)->xp, 300);
}

TEST(Levels, ADaysCareAndAMinutesRideReachLevelTwo) {
    const WorldLevelConfig& table = WorldLevelConfig::Default();
    WorldLevelData data;
    for (auto action : {EHorseActionAnim::feed, EHorseActionAnim::grooming, EHorseActionAnim::clean}) {
        data.AddXp(table.GetXPForAction(action), table);
    }
    for (int second = 0; second < 60; ++second) data.AddXp(table.xpPs_ride, table);
    EXPECT_EQ(data.currentLevel, 2);
}

}  // namespace
}  // namespace Kestrune
