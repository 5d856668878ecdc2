/*
 * Tests the sliding panel, the writer that reveals text bit by bit and the box that shows messages
 * and questions. The box tests share a fixture that loads a scene with the box alone and keeps a
 * list of the answers given. Messages are requested in code and then read and dismissed through
 * the screen, which shows in what order the box brings them up.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/overlays/sliding_panel.h"
#include "support/player.h"
#include "support/screen_audit.h"
#include "world_ui/messages/text_writer.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(UIPanel, ANewSlideTakesOverFromWhereThePanelIs) {
    Ref<UIPanel> panel;
    Scene::Build(
        [&] { panel = AddSlidingPanel(Kit::AddCanvas(), "panel", Kit::Left(40, 0, 300, 200), Kit::Edge::left); });
    std::vector<bool> arrivals;
    panel->onShowOrHide.Add([&](bool shown) { arrivals.push_back(shown); });
    // A reference that follows the panel, while hidden and halfway below are copies of single
    // moments.
    const float& x = panel->object().Get<RectTransform>()->anchoredPosition.x;
    const float hidden = x;

    panel->StartShow();
    RunSeconds(panel->time / 2);
    const float halfway = x;
    panel->StartHide();
    RunFrames(1);
    // One frame after the reversal the panel must still be near where it was. A jump to its shown
    // place before sliding out would fail here.
    EXPECT_NEAR(x, halfway, 1);
    RunSeconds(2);
    EXPECT_EQ(x, hidden);

    panel->StartShow();
    RunSeconds(2);
    panel->StartShow();
    RunSeconds(2);
    EXPECT_EQ(x, 40);
    // The interrupted show is not reported, and neither is the StartShow of a panel already in
    // place. That leaves one hide and one show.
    EXPECT_THAT(arrivals, ElementsAre(false, true));
}

TEST(TextWriter, RevealsCharactersNotBytesAndStopsWhereItIsRemoved) {
    Kit::AddTextWriter();
    Text& text = Object::Create("text").Add<Text>();
    int completions = 0;
    TextWriter::AddWriter_Static(text, "你好马", 0.1f, true, true, [&] { ++completions; });
    RunFrames(1);
    // Each of these characters takes three bytes in UTF-8, so cutting by bytes would break them.
    // The rest is present but fully transparent, which keeps the layout from shifting as the text
    // appears.
    EXPECT_EQ(text.text, "你<color=#00000000>好马</color>");
    RunSeconds(1);
    EXPECT_EQ(completions, 1);

    TextWriter::AddWriter_Static(text, "abcdefgh", 0.03f, false, true);
    // One frame lasts about 0.067 s. At 0.03 s a character, letters fall due at 0, 0.03 and 0.06,
    // which makes "abc".
    RunFrames(1, /*fps=*/15);
    TextWriter::RemoveWriter_Static(&text);
    RunSeconds(1);
    EXPECT_EQ(text.text, "abc");
}

class WorldMessageBox : public testing::Test {
protected:
    WorldMessageBox() {
        Scene::Register("box", [] { AddWorldMessageBox(); });
        Scene::Load("box");
        player.Wait(0.1);
    }

    UIMsgManager& box() { return *UIMsgManager::instance; }

    void Ask(const std::string& question) {
        // The question is captured by value, because the answer may come long after this call has
        // returned.
        box().Ask(question, &box(), [=, this](bool yes) { answers.push_back(question + (yes ? " yes" : " no")); });
    }

    /// Reads the box when it has come to rest, and taps one of its buttons.
    std::string ReadAndTap(std::string_view button) {
        player.Wait(2);
        const std::string text = player.TextOf("textMsg");
        player.Tap(button);
        return text;
    }

    Player player;
    std::vector<std::string> answers;
};

TEST_F(WorldMessageBox, AnOutcomeToldWhileTheBoxSlidesOutIsShown) {
    // The answer's callback asks for a new message while the box is still closing from the
    // question, which must not swallow it.
    box().Ask("Sell?", &box(), [this](bool) { box().ShowMsg("Sold"); });
    EXPECT_EQ(ReadAndTap("btnConfirm"), "Sell?");
    EXPECT_EQ(ReadAndTap("btnOk"), "Sold");
    player.Wait(1);
    EXPECT_FALSE(box().pnlMsg->object().activeSelf());
}

TEST_F(WorldMessageBox, NoMessageIsLostAndEveryAskerIsAnswered) {
    box().ShowMessageWithLink(UIMsgManager::MSG_NEED_SADDLE_TO_RIDE(), EUIPanelLink::equip, "Equip", nullptr);
    Ask("First?");
    box().ShowMsg("Level up");
    box().ShowMsg("Level up");
    Ask("Second?");
    // A question goes ahead of waiting messages, and a newer question replaces an older one. The
    // older asker is told no, so that nobody waits for an answer forever.
    EXPECT_EQ(ReadAndTap("btnConfirm"), "Second?");
    EXPECT_THAT(answers, ElementsAre("First? no", "Second? yes"));

    player.Wait(2);
    EXPECT_TRUE(Player::CanTap("btnLink"));
    ExpectTidyScreen("message with a link");
    player.Picture("message_box");
    EXPECT_EQ(ReadAndTap("btnOk"), UIMsgManager::MSG_NEED_SADDLE_TO_RIDE());
    EXPECT_EQ(ReadAndTap("btnOk"), "Level up");
    // The link belonged to the message before and must not stay on for this one.
    EXPECT_FALSE(Player::Sees("btnLink"));
    player.Wait(2);
    // "Level up" was requested twice in a row but shown once, so nothing is left in the queue.
    EXPECT_FALSE(Player::Sees("textMsg"));
}

TEST_F(WorldMessageBox, AnInstantQuestionIsAnsweredOnceWhileTimeStandsStill) {
    // With scaled time at a standstill the box has to open and close by unscaled time.
    Time::timeScale = 0;
    box().InstaShowMsgConfirm("Leave?");
    int heard = 0;
    UIMsgManager::onConfirmationDone.Add([&](bool) { ++heard; });
    EXPECT_EQ(ReadAndTap("btnCancel"), "Leave?");
    // A second tap after the answer has been given must not be heard as another one.
    player.Tap("btnConfirm");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Kestrune
