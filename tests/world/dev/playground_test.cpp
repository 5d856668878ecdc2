/*
 * Walks through the "playground" scene with keys, drags and buttons, then checks CControl alone on
 * walkers built by hand. The scene tests each own a Player that feeds the input. The last test
 * feeds Input and runs frames itself, so it also has to release the input and destroy its walker
 * before the next case.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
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
    // A superset match lets other lines be logged too and doesn't check the order of these three.
    EXPECT_THAT(Testing::LoggedLines(), testing::IsSupersetOf({" AWAKE ", " ENABLE ", " START "}));
    EXPECT_FALSE(Player::Sees("btnChime"));
    player.Press("up", 2.5);

    player.Tap("btnChime");
    EXPECT_TRUE(Scene::Find("Canvas")->Get<AudioSource>()->isPlaying());
    player.Picture("playground");

    const Object& cart = *Scene::FindFirst<TesteAlign>()->cubeCenter;
    // The yaw is read before the tap, since the cart may pitch to the slope but must not turn.
    const float yaw = cart.eulerAngles().y;
    player.Tap("TesteAngles");
    EXPECT_GT(cart.forward().y, 0.15f) << "it points up the knoll";
    EXPECT_NEAR(cart.eulerAngles().y, yaw, 0.01f);

    // Something has to be stored first, or the empty check would pass without any reset.
    Prefs::SetInt("coins", 5);
    player.Tap("onReset");
    EXPECT_TRUE(Prefs::all().empty());
}

TEST(Playground, TheWalkerRunsWithShiftAndKeepsItsGazeWithinLimits) {
    Player player({.game = {.scene = "playground"}});
    const CControl& control = *Scene::FindFirst<CControl>();
    // Measures one second of walking on the flat, so the result is also the speed: about 9, or 28
    // with shift held.
    const auto groundCovered = [&] {
        const Vec3 from = control.object().position();
        player.Press("down", 1);
        return Length(Flat(control.object().position() - from));
    };
    EXPECT_NEAR(groundCovered(), 9, 0.3f);
    player.Key("left shift", true);
    EXPECT_NEAR(groundCovered(), 28, 0.6f);

    player.Drag({400, 600}, {400, 20});
    // Angles here run from 0 to 360, so 310 means a pitch of -50 degrees, where the long drag of
    // 580 pixels is stopped.
    EXPECT_NEAR(control.cameraHolder->localEulerAngles().x, 310, 0.01f);
}

TEST(CControl, DoesWithoutEachOfItsParts) {
    struct Case {
        const char* missing;
        bool body, animator, holder;
    };
    // Each case leaves out one part. The same flags serve as the expected results, so an effect
    // must appear with its part and stay away without it.
    for (auto [missing, body, animator, holder] : {Case{"characterController", false, true, true},
                                                   {"animator", true, false, true},
                                                   {"cameraHolder", true, true, false}}) {
        Object& walker = Object::Create("Walker");
        auto& control = walker.Add<CControl>();
        if (body) control.characterController = walker.Add<CharacterController>();
        if (animator) control.animator = walker.Add<Animator>();
        if (holder) control.cameraHolder = walker.AddChild("CameraHolder");
        Input::FeedKey("up", true);
        Input::FeedTouch(0, TouchPhase::began, {400, 300});
        // A frame between the two touch phases lets the control see where the touch began before
        // it moves.
        Testing::RunFrames(1);
        Input::FeedTouch(0, TouchPhase::moved, {500, 400});
        Testing::RunSeconds(0.5f);

        EXPECT_EQ(Length(Flat(walker.position())) > 3, body) << missing;
        // The flag is tested first, so the null animator of the second case is never dereferenced.
        EXPECT_EQ(animator && control.animator->GetFloat("isWalking") == 1, animator) << missing;
        // Turning needs none of the three parts: 100 pixels sideways give 20 degrees in all cases.
        EXPECT_NEAR(DeltaAngle(0, walker.eulerAngles().y), 20, 0.01f) << missing;
        EXPECT_EQ(holder && DeltaAngle(0, control.cameraHolder->localEulerAngles().x) < -19, holder) << missing;

        // A key or touch still held would move the next case's walker.
        Input::ReleaseAll();
        walker.Destroy();
        Testing::RunFrames(1);
    }
}

}  // namespace
}  // namespace Kestrune
