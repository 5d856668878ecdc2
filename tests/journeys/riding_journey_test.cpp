/*
 * Takes one player through a whole outing on the farm: on foot to the nearest horse, over a fence
 * at a gallop, into the same fence without jumping, round with the camera, up a level and back to
 * the ground. It is one long test in which each part starts where the last one left off. Progress
 * is measured from live positions, with Past giving a signed distance along the fence's facing:
 * negative before it, zero on its line, positive behind.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "player_data/horse/horse.h"
#include "scenes/farm/farm_layout.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"

namespace Kestrune::Testing {
namespace {

// The human's horse is looked up at each call and dereferenced, so this may be used only while
// mounted.
const WorldHorseControl& Ridden() {
    return *WorldManager::instance->horseHumanControl();
}

/// How far the player is past a fence, along the way it faces.
float Past(const Spot& fence) {
    return Dot(FarmPlayer::self().position() - fence.position, fence.rotation() * kForward);
}

TEST(RidingJourney, WalksMountsGallopsJumpsLooksAroundEarnsALevelAndDismounts) {
    WriteSave({.horses = 6});
    FarmPlayer player;
    player.EnterFarm();
    player.WaitFor("option_buy");
    player.Picture("farm_menu");
    ExpectTidyScreen("the menu");
    EXPECT_EQ(player.TextOf("text_coins"), "$600");

    // On foot: first with the stick, then by the keys to the nearest horse.
    player.GoOnFoot();
    const Vec3 start = player.self().position();
    const Vec2 stick = player.CentreOf(player.WaitFor("joystick"));
    player.Touch(0, TouchPhase::began, stick);
    player.Touch(0, TouchPhase::moved, stick - Vec2(0, 100));
    player.Wait(1);
    player.Picture("farm_on_foot");
    player.Touch(0, TouchPhase::ended, stick);
    EXPECT_GT(Dot(player.self().position() - start, player.self().forward()), 7);

    // Searched from the starting point, not from where the stick has led. Once mounted, the
    // player's own object is this very horse.
    const Object& horse =
        WorldUtil::GetClosestWHC(start, kInfinity, WorldManager::instance->horsesControlAiList())->object();
    player.Travel(horse.position(), 13);
    player.Press("f");
    ASSERT_EQ(player.state(), EWorldState::world);
    EXPECT_EQ(&player.self(), &horse);
    EXPECT_EQ(player.TextOf("horseRideName"), Ridden().horse()->name);

    // Out through the east gate and down the schooling line.
    const Spot& fence = FarmLayout::Get().jumps[1].spot;
    player.Travel({160, 0, 14}, 12);
    player.Head({250, 0, 14}, 12);
    player.Head({268, 0, -110}, 15);
    player.Head(fence.Offset({0, 0, -60}), 15);
    // Heads for a point 60 beyond the fence so that the line stays straight, and stops 34 before
    // it to leave room for the take-off.
    player.Head(fence.Offset({0, 0, 60}), 0, [&] { return Past(fence) > -34; });
    EXPECT_GT(Ridden().currentSpeed(), 55);
    player.Picture("farm_gallop");
    player.Key("up", true);
    player.Driver::Tap(player.CentreOf(*player.Widget("btnjump")));
    player.WaitUntil("the top of the jump", [&] { return Past(fence) > -2; });
    EXPECT_TRUE(Ridden().isJumping());
    player.Picture("farm_jump");
    player.WaitUntil("the landing", [] { return !Ridden().isJumping(); });
    EXPECT_GT(Past(fence), 10);

    // Back at the same fence without a jump.
    player.Halt();
    player.Face(fence.position);
    player.Head(fence.position, 25);
    player.Press("up", 3);
    // The fence does not stop the horse, but it takes the pace: after three seconds of pushing,
    // the horse is 2 to 9 past it and slower than 6.
    EXPECT_THAT(Past(fence), testing::AllOf(testing::Gt(2), testing::Lt(9)));
    EXPECT_LT(Ridden().currentSpeed(), 6);
    player.Halt();

    const Object& camera = Camera::main()->object();
    player.Tap("btnCamOrbit");
    player.WaitForText("Drag to look around");
    player.Wait(1);
    ExpectTidyScreen("riding");
    const Vec3 view = camera.forward();
    player.Drag({500, 300}, {900, 300});
    player.Wait(0.5);
    EXPECT_GT(Angle(view, camera.forward()), 60);
    EXPECT_LT(Angle(camera.forward(), horse.position() - camera.position()), 20);
    player.Tap("btnCamOrbit");
    EXPECT_FALSE(player.SeesText("Drag to look around"));

    player.Key("left", true);
    player.WaitUntil(
        "level 2", [&] { return player.TextOf("textLevel") == "2"; }, 120);
    player.WaitForText("Level up!");
    player.Key("left", false);
    EXPECT_EQ(Prefs::GetInt("wl_level"), 2);

    player.Halt();
    // Position and name are copied now, because Ridden() no longer means this horse after
    // dismounting.
    const Vec3 stood = horse.position();
    const std::string name = Ridden().horse()->name;
    player.Tap("btnDismount");
    player.Wait(3);
    EXPECT_EQ(player.state(), EWorldState::rider);
    EXPECT_NEAR(Length(Flat(player.self().position() - stood)), 2.5, 0.1);
    const WorldHorseControl* left =
        WorldUtil::GetClosestWHC(stood, 0.5f, WorldManager::instance->horsesControlAiList());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->horse()->name, name);
}

}  // namespace
}  // namespace Kestrune::Testing
