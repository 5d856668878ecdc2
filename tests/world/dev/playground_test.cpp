#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "support/player.h"
#include "world/dev/c_control.h"
#include "world/dev/layout_trials.h"

namespace Kestrune {
namespace {

using Testing::Player;

TEST(Playground, WalkingUnderTheArchBringsAPanelWhoseButtonsWork) {
    Player player({.game = {.scene = "playground"}});
    EXPECT_THAT(Testing::LoggedLines(), testing::IsSupersetOf({" AWAKE ", " ENABLE ", " START "}));
    EXPECT_FALSE(Player::Sees("btnChime"));
    player.Press("up", 2.5);

    player.Tap("btnChime");
    EXPECT_TRUE(Scene::Find("Canvas")->Get<AudioSource>()->isPlaying());
    player.Picture("playground");

    const Object& cart = *Scene::FindFirst<TesteAlign>()->cubeCenter;
    const float yaw = cart.eulerAngles().y;
    player.Tap("TesteAngles");
    EXPECT_GT(cart.forward().y, 0.15f) << "it points up the knoll";
    EXPECT_NEAR(cart.eulerAngles().y, yaw, 0.01f);

    Prefs::SetInt("coins", 5);
    player.Tap("onReset");
    EXPECT_TRUE(Prefs::all().empty());
}

TEST(Playground, TheWalkerRunsWithShiftAndKeepsItsGazeWithinLimits) {
    Player player({.game = {.scene = "playground"}});
    const CControl& control = *Scene::FindFirst<CControl>();
    const auto groundCovered = [&] {
        const Vec3 from = control.object().position();
        player.Press("down", 1);
        return Length(Flat(control.object().position() - from));
    };
    EXPECT_NEAR(groundCovered(), 9, 0.3f);
    player.Key("left shift", true);
    EXPECT_NEAR(groundCovered(), 28, 0.6f);

    player.Drag({400, 600}, {400, 20});
    EXPECT_NEAR(control.cameraHolder->localEulerAngles().x, 310, 0.01f);
}

}  // namespace
}  // namespace Kestrune
