/*
 * Checks the interface kit and the audit that other screen tests rely on. Two tests play the
 * "widgets" scene through a Player, for its texts, its dialog and the click of its buttons. The
 * other two build widgets on a bare canvas, one to check the positions in a row and one to make
 * sure that the audit notices bad layouts.
 */
#include "scenes/kit/kit.h"

#include "engine/audio/audio_source.h"
#include "player_data/sound/fsounds.h"
#include "support/player.h"
#include "support/screen_audit.h"

namespace Kestrune {
namespace {

using namespace Kit;
using namespace Testing;
using testing::HasSubstr;

TEST(Kit, TheSamplerIsTidyInBothLanguages) {
    Player player({.game = {.scene = "widgets"}});
    for (const char* buy : {"Buy", "购买"}) {
        EXPECT_EQ(player.TextOf("btnBuy"), buy);
        ExpectTidyScreen(buy);
        player.Tap("btnBuy");
        ExpectTidyScreen("question");
        // The open question blocks the buttons behind it, so it must be cancelled before the
        // language can change.
        EXPECT_FALSE(Player::CanTap("btnLanguage"));
        player.Tap("btnCancel");
        // Changes to the other language. The second pass thus ends in English again, which the
        // text "Well done!" below depends on.
        player.Tap("btnLanguage");
    }

    player.Tap("btnSignal");
    EXPECT_TRUE(Player::SeesText("Well done!"));
    player.Wait(2);
    EXPECT_FALSE(Player::SeesText("Well done!"));
}

TEST(Kit, EveryButtonSoundsExactlyOnce) {
    Player player({.game = {.scene = "widgets"}});
    FSounds& sounds = FSounds::instance();
    sounds.as1 = sounds.object().Add<AudioSource>();
    sounds.clipCLick = AudioClip::Load("ui/click");
    for (const char* name : {"btnBrown", "btnLanguage"}) {
        player.WaitFor(name);
        const int before = AudioSource::soundsBegun();
        player.Tap(name);
        EXPECT_EQ(AudioSource::soundsBegun() - before, 1) << name;
    }
}

TEST(Kit, ARowClosesUpRoundAHiddenChild) {
    RectTransform& row = AddRow(AddCanvas(), "row", Sized(600, 100), 20);
    RectTransform& first = AddGroup(row, "first", Sized(100, 50));
    RectTransform& second = AddGroup(row, "second", Sized(200, 50));
    RunFrames(1);
    // The row is centred on x = 640. Its content is 100 + 20 + 200 = 320 wide and starts at 480,
    // so the middle of the second child is 480 + 120 + 100 = 700. Without the first child, its gap
    // goes too.
    EXPECT_EQ(second.screenRect().centre(), Vec2(700, 360));
    first.object().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(second.screenRect().centre(), Vec2(640, 360));
}

TEST(ScreenAudit, FindsWhatAPlayerWouldTripOver) {
    Canvas& canvas = AddCanvas();
    AddLabel(canvas, "long", "common.wellDone", Sized(40, 30));
    AddCard(canvas, "tiny", Top(0, 0, 100, 40));
    AddCard(canvas, "cut", Left(-10, 0, 100, 100));
    AddCard(canvas, "over", Left(70, 0, 100, 100));
    // One fault for each widget, in the order they were added. "cut" reaches from -10 to 90 and
    // "over" starts at 70, so they share 20.
    EXPECT_THAT(ScreenFaults(), testing::ElementsAre(HasSubstr("spills"), HasSubstr("too small"),
                                                     HasSubstr("off the screen"), HasSubstr("overlaps Canvas/cut")));
}

}  // namespace
}  // namespace Kestrune
