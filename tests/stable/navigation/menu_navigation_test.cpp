/*
 * Plays the main menu and the stable menu to check where their buttons lead, when the scene
 * changes, and which choices are refused. A button does not change the scene at once: the choice
 * waits for a moment, during which another may replace it or a message box may hold it. Some tests
 * also read MatchManager, which carries the purpose of a selection from one menu to the next.
 */
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "support/menu_player.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {
namespace {

TEST(MainMenu, ASecondChoiceChangesWhereItLeadsButNotWhen) {
    WriteSave({.more = {{"helds", 3}}});
    MenuPlayer player("R7 Scene_Menu");
    const Vec2 office = player.CentreOf(player.WaitFor("GoProfile"));
    EXPECT_FALSE(Prefs::HasKey("q4askforrate"));
    player.Tap("GoStable");
    player.Wait(0.4);
    player.Tap(office);
    player.Wait(0.45);
    // 0.85 seconds after the first choice and 0.45 after the second. The scene changes by 0.95, so
    // the wait runs from the first tap; if the second had restarted it, the menu would still be
    // here.
    EXPECT_EQ(Scene::name(), "R7 Scene_Menu");
    player.Wait(0.1);
    EXPECT_EQ(Scene::name(), "R7 Scene_Profile");
}

TEST(MainMenu, StaysWhileTheMessageBoxWaits) {
    WriteSave();
    MenuPlayer player("R7 Scene_Menu");
    player.Tap("GoStable");
    MsgManager::instance->ShowMsgWait("One moment");
    // Longer than a choice normally waits. Once the box goes, the pending choice is carried out
    // without another tap.
    player.Wait(2);
    EXPECT_EQ(Scene::name(), "R7 Scene_Menu");
    MsgManager::instance->StopWait();
    player.WaitForScene("R7 Scene_Stable");
}

TEST(MainMenu, RefusesWhatNeedsAHorseOrAConnection) {
    MenuPlayer player("R7 Scene_Menu");
    for (const char* button : {"GoSelectH", "GoWorkout"}) {
        player.Tap(button);
        player.WaitForText("You neeed to buy a horse first.");
        player.Tap("btnMsgOk");
    }
    // From here on there is neither a horse nor a connection, yet the stable and the scene after
    // it must still open.
    ProfileData::instance().modeoff = true;
    for (const char* button : {"GoProfile", "GoBoard", "GoPlus", "GoBuy"}) {
        player.Tap(button);
        player.WaitForText(MsgManager::MSG_NEEDON());
        player.Tap("modeOff_btnBack");
    }
    // Had a refused choice been left pending, it would have left the menu by now.
    player.Wait(1);
    player.Go("GoStable", "R7 Scene_Stable");
    player.Go("GoAR", "R7 Scene_AR01");
    player.WaitForText("You don't have a horse.");
}

TEST(StableMenu, TellsTheSelectionWhatTheHorseIsForAndTheMainMenuForgetsIt) {
    WriteSave({.horses = ProfileData::MAX_HORSES});
    MenuPlayer player("R7 Scene_Stable");
    player.Tap("GoBreeding");
    player.WaitForText("The Horses limit has been reached.");
    player.Tap("btnMsgOk");

    const MatchManager& match = MatchManager::instance();
    player.Tap("GoSelectH");
    // Each choice sets its own flag and clears the other as soon as it is tapped, before the scene
    // changes.
    EXPECT_TRUE(match.goingTrain && !match.goingToFarm);
    player.Tap("GoSelectForFarm");
    EXPECT_TRUE(!match.goingTrain && match.goingToFarm);
    player.Go("GoTraining", "R7 Scene_Menu");
    // The main menu has to be up before the flags are read, as it is what clears them.
    player.WaitFor("GoStable");
    EXPECT_FALSE(match.goingTrain || match.goingToFarm);
}

}  // namespace
}  // namespace Kestrune::Testing
