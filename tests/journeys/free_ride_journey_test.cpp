/*
 * Rides the free-ride scene with buttons, keys and touches, and compares the horse's speed, height
 * and place with numbers worked out from its push and the farm's layout. One test comes through
 * the menus with a chosen horse; the others start in the scene itself. Push builds up while a
 * control is held and is still there after it is let go, so the tests gather pace first and
 * measure afterwards.
 */
#include "competitions/free_ride/horse_farm_game_play.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "scenes/farm/farm_layout.h"
#include "support/menu_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

// Looked up afresh at each call, so no reference outlives a change of scene; the current scene
// must hold a ride.
HorseFarmGamePlay& Ride() {
    return *Scene::FindFirst<HorseFarmGamePlay>();
}

void Hold(Player& player, Vec2 at, double seconds) {
    player.Touch(0, TouchPhase::began, at);
    player.Wait(seconds);
    player.Touch(0, TouchPhase::ended, at);
}

float HeightAboveGround() {
    const Vec3 at = Ride().object().position();
    return at.y - FarmLayout::Get().terrain.HeightAt(OnMap(at));
}

TEST(FreeRideJourney, TheChosenHorseIsPushedSteeredAndJumped) {
    WriteSave({.horses = 2});
    MenuPlayer player({.fps = 30});
    player.EnterFarm();
    player.OpenStable();
    player.Go("GoSelectForFarm", "R7 Scene_SelectH");
    player.Tap("NextHorse");
    player.Tap("SelectCurrentHorse");
    player.Go("btnEventJump", "Farmpack3");
    player.Tap("PanelDown");
    player.Wait(1);
    ExpectTidyScreen();
    EXPECT_EQ(Ride().horse()->id, "2");

    const Vec2 faster = Player::CentreOf(player.WaitFor("SetPushTouch_1"));
    Hold(player, faster, 1.9);
    EXPECT_NEAR(Ride().push(), 21, 0.5f);
    EXPECT_FLOAT_EQ(Ride().speed(), 1.5f * Ride().push());
    EXPECT_NEAR(Ride().audioHorse->pitch, 0.5f, 0.02f);

    player.Tap("SetJumpTouch");
    player.Wait(0.4);
    EXPECT_GT(HeightAboveGround(), 4);
    // In a jump the speed is the mean of push and 30, times 1.5 and 0.75: a push of 21 gives 25.5
    // times 1.125, about 28.7.
    EXPECT_FLOAT_EQ(Ride().speed(), 1.5f * (Ride().push() + 30) / 2 * 0.75f);
    player.Tap("SetJumpTouch");  // not heard in a jump
    // 1.5 seconds after the first tap the horse is down again, which a second jump would have
    // prevented.
    player.Wait(1.1);
    EXPECT_NEAR(HeightAboveGround(), 0, 0.3f);

    Hold(player, Player::CentreOf(player.WaitFor("SetPushTouch_-1")), 3);
    EXPECT_EQ(Ride().speed(), 3);
    Hold(player, Player::CentreOf(player.WaitFor("variableJoystick")) + Vec2(99, 0), 1);
    EXPECT_NEAR(Ride().object().eulerAngles().y, 50, 4);

    player.Go("Call_Quit", "R7 Scene_Menu");
    EXPECT_EQ(Prefs::GetInt("coins"), 600);
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
}

TEST(FreeRide, BackingHasATopSpeedAndNothingLeavesTheFarm) {
    Player player({.game = {.scene = "Farmpack3"}, .fps = 30});
    player.Press("down", 5);
    EXPECT_EQ(Ride().speed(), -63);
    EXPECT_LT(Ride().staminaCorrent(), 1);

    // Into the boundary, jumping all the way, first tail first and then head first.
    const FarmLayout& farm = FarmLayout::Get();
    for (const char* key : {"down", "up"}) {
        player.Press(key, 9);
        for (std::size_t corner = 0; corner < farm.boundary.size(); corner += 24) {
            const Vec2 edge = farm.boundary[corner], outward = Normalized(edge);
            Object& horse = Ride().object();
            horse.SetPosition(farm.terrain.At(edge - outward * 50.f));
            // A negative push, after "down", turns the yaw round: the horse faces inward and backs
            // out towards the edge.
            horse.SetRotation(Euler(0, YawOf(outward * Ride().push()), 0));
            for (int jump = 0; jump < 6; ++jump) player.Press("space", 0.5);
            // The collider's centre is tested, not the object's origin, so the body itself has to
            // stay inside the boundary.
            EXPECT_TRUE(Encloses(farm.boundary, OnMap(horse.TransformPoint(horse.Get<Collider>()->center))))
                << key << corner;
            EXPECT_THAT(HeightAboveGround(), testing::AllOf(testing::Gt(-0.5f), testing::Lt(15))) << key << corner;
        }
    }
}

TEST(FreeRide, ACanteringHorseClearsTheFarmsObstacles) {
    Player player({.game = {.scene = "Farmpack3"}});
    const Spot& fence = FarmLayout::Get().jumps.front().spot;
    const auto past = [&] { return Dot(Ride().object().position() - fence.position, fence.rotation() * kForward); };
    // Pace is gathered first; then the horse is set down 50 before the fence and takes off 20
    // before it.
    player.Press("up", 2.8);
    Ride()
        .object()
        .SetPosition(FarmLayout::Get().terrain.At(OnMap(fence.Offset({0, 0, -50}))))
        .SetRotation(fence.rotation());
    player.WaitUntil("the take-off", [&] { return past() > -20; });
    player.Press("space", 1.2);
    EXPECT_GT(past(), 10);
}

}  // namespace
}  // namespace Kestrune::Testing
