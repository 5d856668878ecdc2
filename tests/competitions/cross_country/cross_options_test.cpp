/*
 * Checks that the automatic turning option reaches the disk within one frame and that changing it
 * redraws the option buttons. One process sets the option and ends; a second opens the same folder
 * and reads it, so no value can survive in memory.
 */
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

// The data folder is opened before the preferences, in both processes alike.
void Launch() {
    Files::OpenDataFolder(Testing::DataFolder());
    Prefs::Open();
}

TEST(CrossOptions, AutoTurnIsStoredAtOnceAndTheOptionsAreRedrawn) {
    // Both values are tried, since one alone might match what the game starts with.
    for (const bool autoTurn : {false, true}) {
        Testing::InOwnProcess([autoTurn] {
            Launch();
            auto& race = Object::Create("race").Add<WorldHorseCrossMgr>();
            race.optinOnSprite = {.path = "on"};
            race.optinOffSprite = {.path = "off"};
            Object& low = Object::Create("btnCamLow");
            const Image& face = low.Add<Image>();
            race.btnCamLow = low.Add<Button>();

            race.SetAutoTurn(autoTurn);
            // Nothing else here gives the button a sprite, so finding "on" shows that the redraw
            // took place.
            EXPECT_EQ(face.sprite.path, "on") << "the low camera is the one chosen at first";
            // The game is killed as soon as the frame is over.
            Testing::RunFrames(1);
        });
        Testing::InOwnProcess([autoTurn] {
            Launch();
            // The default of -1 tells a missing entry from a stored 0.
            EXPECT_EQ(Prefs::GetInt("opcrossturn", -1), int(autoTurn));
        });
    }
}

}  // namespace
}  // namespace Kestrune
