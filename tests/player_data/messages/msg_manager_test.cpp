/*
 * Drives the message box, the waiting box and the offline dialog by player taps, then runs WriteUI
 * on a bare flowchart. An open box blocks the buttons behind it until it is dismissed or StopWait
 * is called. Dialogs report through a callback or change the scene.
 */
#include "player_data/messages/msg_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/flowchart.h"
#include "player_data/messages/translator_manager.h"
#include "support/player.h"
#include "support/screen_audit.h"

namespace Kestrune {
namespace {

using namespace Testing;

TEST(MsgManager, ShowsMessagesInTheChosenLanguageUntilDismissed) {
    Player player;
    MsgManager& box = *MsgManager::instance;
    box.ShowMsg("DoneDDFE.");
    EXPECT_EQ(player.TextOf("txtMessage"), "Done.");
    EXPECT_FALSE(Player::CanTap("GuestEnter_Click"));
    player.Tap("btnMsgOk");
    EXPECT_FALSE(box.IsShowingMsg());

    player.Tap("Change_Click_2");
    // The message is fetched after the language was switched, so it comes in Chinese.
    box.ShowMsgWait(MsgManager::MSG_NEEDMORECOINS());
    EXPECT_EQ(player.TextOf("txtWait"), "你需要更多的硬币");
    EXPECT_TRUE(box.IsWaiting());
    box.StopWait();
    EXPECT_TRUE(Player::CanTap("GuestEnter_Click"));
}

TEST(MsgManager, OnlyTheLoginDialogsOkLeavesTheScene) {
    Player player({.game = {.scene = "R7 Scene_Options"}});
    std::vector<bool> answers;
    for (const char* button : {"modeOff_btnOk", "modeOff_btnBack"}) {
        // Both buttons close the dialog and call back, OK with true and back with false. The login
        // dialogs below add nothing to `answers`, which is why it ends with two entries.
        MsgManager::instance->ShowOpEnterOff([&](bool ok) { answers.push_back(ok); });
        player.Wait(0.5);
        ExpectTidyScreen("offline dialog");
        player.Tap(button);
    }
    MsgManager::instance->ShowOpGoLogin();
    player.Tap("modeOff_btnBack");
    EXPECT_EQ(Scene::name(), "R7 Scene_Options");
    MsgManager::instance->ShowOpGoLogin();
    player.Tap("modeOff_btnOk");
    EXPECT_EQ(Scene::name(), "R7 Scene_Login");
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST(MsgManager, MarksTheFiguresThatAreToBeWritten) {
    Object& object = Object::Create("figures");
    auto& chart = object.Add<Flowchart>();
    chart.AddBlock("WriteUI", {[](Flowchart&) {}});
    object.Add<MsgManager>().WriteUI(&chart, "600", "-", "", "80 %", "-");
    EXPECT_TRUE(chart.IsExecuting("WriteUI"));
    EXPECT_EQ(chart.GetStringVariable("cond"), "80 %");
    // Only "-" leaves a flag false. An empty text still counts as something to write, so infoB is
    // set.
    for (auto [flag, set] : {std::pair{"coinsB", true}, {"gemsB", false}, {"infoB", true}, {"moralB", false}}) {
        EXPECT_EQ(chart.GetBooleanVariable(flag), set) << flag;
    }
}

}  // namespace
}  // namespace Kestrune
