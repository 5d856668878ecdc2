/*
 * Tests when tips appear, how often, and how banners and panels follow each other. A test opens a
 * scene with its own list of tips, announces world states by hand and lets time pass. The counters
 * are kept in the preferences, so they outlast a new scene, and one test uses this to imitate
 * several visits.
 */
#include "scenes/overlays/tips.h"

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "support/player.h"
#include "support/screen_audit.h"
#include "world/manager/world_manager.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

using namespace Testing;
using enum EWorldState;

class Tips : public testing::Test {
protected:
    /// Opens a new scene with these tips, which reads the stored counters afresh.
    void Open(std::vector<UITip> tips) {
        Scene::Register("tips", [tips] { AddTips("").tips = tips; });
        Scene::Load("tips");
        player.Wait(0.1);
    }

    // Raises the event without any world behind it, so the tips learn of the state from this call
    // alone.
    void Stay(EWorldState state, double seconds) {
        WorldManager::onWorldStateChange.Raise(state);
        player.Wait(seconds);
    }

    Player player{{.fps = 20}};
};

TEST_F(Tips, ComeAtTheirEntriesUpToTheirLimitAcrossVisits) {
    std::vector<int> shownAt;
    for (int entry = 1; entry <= 8; ++entry) {
        Open({{.id = 1, .msgtime = true, .stateTrigger = world, .maxShow = 3, .tipText = "Gallop"}});
        Stay(menu, 16);
        Stay(world, 4);
        EXPECT_FALSE(Player::SeesText("Gallop")) << "its delay has not passed";
        // Announces the same state again. Four seconds were too short for the delay, but three
        // more are enough, so the repeat does not start the wait anew.
        Stay(world, 3);
        if (Player::SeesText("Gallop")) shownAt.push_back(entry);
    }
    // The tip skips every second entry, and after the third showing its limit is reached, so entry
    // 7 brings nothing.
    EXPECT_THAT(shownAt, testing::ElementsAre(1, 3, 5));
}

TEST_F(Tips, ABannerWaitsForAnActionAndHidesItself) {
    Prefs::SetInt("count_ws_rider", 99);
    Open({{.id = 1, .msgtime = true, .timeDuration = 6, .stateTrigger = rider, .worldAction = true, .tipText = "Go"}});
    // Far longer than a delay would need: the banner stays away because no action has been chosen
    // yet.
    Stay(rider, 20);
    EXPECT_FALSE(Player::Sees("textMsgTime"));
    UITipManager::instance->SomeActionWasSelected();
    player.Wait(5.5);
    EXPECT_TRUE(Player::Sees("textMsgTime"));
    // 5.5 + 3 seconds is beyond the six that the banner lasts, wherever in the first stretch it
    // appeared.
    player.Wait(3);
    EXPECT_FALSE(Player::Sees("textMsgTime"));
    EXPECT_EQ(Prefs::GetInt("count_ws_rider"), 99);
    // The tip notes the entry it was shown at, 99 + 1, while the stored count itself is left as it
    // was.
    EXPECT_EQ(Prefs::GetInt("wtip_last_1"), 100);
}

TEST_F(Tips, WaitWhileTheSceneHoldsThemAndKeepTheirBannerOutOfSight) {
    bool held = true;
    Open({{.id = 1, .msgtime = true, .timeDuration = 6, .stateTrigger = menu, .delay = 0, .tipText = "Gallop"}});
    UITipManager::instance->holdWhile = [&held] { return held; };
    Stay(menu, 20);
    EXPECT_FALSE(Player::Sees("textMsgTime"));
    held = false;
    player.Wait(1.5);
    EXPECT_TRUE(Player::SeesText("Gallop"));

    held = true;
    player.Wait(0.1);
    // Holding also takes away a banner that is already on the screen, and does so within a few
    // frames.
    EXPECT_FALSE(Player::Sees("textMsgTime"));
    held = false;
    player.Wait(2);
    // Fewer than four of the banner's six seconds have passed, so it is gone because of the hold
    // and not because its time ran out.
    EXPECT_FALSE(Player::Sees("textMsgTime")) << "what it said does not come back";
    UITipManager::instance->holdWhile = nullptr;  // it reads a local of this test
}

TEST_F(Tips, AClosedPanelIsFollowedByItsChainEvenAfterANotice) {
    // The third tip names the first as its trigger and no state, so closing the first is what
    // brings it. The second has the same state as the first and must not push in between.
    Open({{.id = 1, .stateTrigger = menu, .tipText = "Buy a horse"},
          {.id = 2, .stateTrigger = menu, .tipText = "Not yet"},
          {.id = 3, .triigeId = 1, .tipText = "Saddle it"}});
    Stay(menu, 19);
    UITipManager::instance->ShowEventualTip("You've earned 5 XP", 6);
    player.Wait(1);
    // The notice was requested while the panel was open and must not replace its text.
    EXPECT_EQ(player.TextOf("txtTip"), "Buy a horse");
    ExpectTidyScreen("tips");
    player.Picture("tips");
    player.Tap("btnCloseTip");
    player.Wait(8);
    EXPECT_EQ(player.TextOf("txtTip"), "Saddle it");
    // The notice was given six seconds, and nine have passed since it was requested.
    EXPECT_FALSE(Player::Sees("textMsgTime"));

    player.Tap("btnCloseTip");
    player.Wait(20);
    EXPECT_FALSE(Player::Sees("txtTip")) << "the next panel waits for a change of state";
}

}  // namespace
}  // namespace Kestrune
