/*
 * Rides a horse over the farm with simulated keys and checks its jumps, its tilt, its course and
 * the limits of its range. Rider does the shared setup: it writes a save, enters the farm and
 * mounts, after which a test sets the horse down with StandAt and gets it moving. Positions are
 * compared with FarmLayout, which supplies the terrain, the fences and the boundary. The rule for
 * when a jump is possible is checked by itself, without a farm.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "player_data/levels/world_level_config.h"
#include "player_data/levels/world_level_manager.h"
#include "scenes/farm/farm_layout.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"

namespace Kestrune::Testing {
namespace {

// Rider lists this as its first base because bases are constructed in order: the save is written
// before FarmPlayer is built. A member of Rider would be constructed too late.
struct OwnsAHorse {
    OwnsAHorse() { WriteSave(); }
};

/// On horseback, to be set down anywhere.
class Rider : OwnsAHorse, public FarmPlayer {
public:
    Rider() {
        EnterFarm();
        GoRiding();
    }

    static WorldHorseControl& horse() { return *WorldManager::instance->horseHumanControl(); }

    // Only the map position of place counts; the height comes from the terrain, so callers can
    // pass 0. Stopping first keeps speed from the previous run out of the next, and the wait lets
    // horse and camera settle.
    void StandAt(Vec3 place, float yaw) {
        horse().Stop();
        self().SetPosition(FarmLayout::Get().terrain.At(OnMap(place))).SetRotation(Euler(0, yaw, 0));
        Wait(1.5);
    }

    // Returns with "up" still held, so the horse keeps going until the caller lets go or halts it.
    void SpeedUpTo(float speed) {
        Key("up", true);
        WaitUntil("speed", [&] { return horse().currentSpeed() >= speed; });
    }
};

// An open fence is one whose collider is present but disabled; fences without a collider are not
// counted.
int OpenFences() {
    return int(std::ranges::count_if(Scene::FindAllWithTag("fence"), [](const Object* fence) {
        return fence->Get<Collider>() && !fence->Get<Collider>()->enabled();
    }));
}

const Spot& Fence() {
    return FarmLayout::Get().jumps[1].spot;
}

TEST(HorseJump, NeedsSpeedAndModerateGround) {
    struct Case {
        float speed, pitch;
        bool possible;
    };
    // The speed must be above 20, as 20 itself fails. Pitch wraps at 360, so 345 stands for -15,
    // and the allowed range is -15 to 35 with both ends included.
    for (auto [speed, pitch, possible] :
         {Case{20, 0, false}, {21, 0, true}, {40, 35, true}, {40, 36, false}, {40, 345, true}, {40, 344, false}}) {
        EXPECT_EQ(HorseJump::IsPossible(speed, pitch), possible) << speed << " at " << pitch;
    }
}

TEST(HorseControl, AJumpCutShortEndsAndTheFencesComeBack) {
    Rider rider;
    for (bool toMenu : {false, true}) {
        rider.StandAt(Fence().Offset({0, 0, -110}), Fence().yaw);
        rider.SpeedUpTo(25);
        rider.Press("j");
        rider.Key("up", false);
        ASSERT_TRUE(rider.horse().isJumping());
        // A jump opens more than ten fences, not just the one ahead, so all of them have to be
        // closed again.
        ASSERT_GT(OpenFences(), 10);

        WorldManager::instance->SetState(toMenu ? EWorldState::menu : EWorldState::rider);
        EXPECT_EQ(OpenFences(), 0);
        rider.Wait(0.5);
        // Riding is resumed before isJumping is read, to show that the old jump doesn't carry on
        // in the world state.
        rider.Press("f");
        ASSERT_EQ(rider.state(), EWorldState::world);
        EXPECT_FALSE(rider.horse().isJumping());
    }
}

TEST(HorseControl, NeverSticksInAFenceWhereverItLands) {
    Rider rider;
    for (float takeOff = -42; takeOff < -30; takeOff += 1) {
        // The extra 17 units are the run-up: a take-off at -42 starts from -59. The loop shifts
        // the take-off by one unit at a time, so landings fall at varying distances from the
        // fence.
        rider.StandAt(Fence().Offset({0, 0, takeOff - 17}), Fence().yaw);
        rider.SpeedUpTo(22);
        rider.Press("j");
        rider.Wait(2);
        rider.Halt();
        const Vec3 landed = rider.self().position();
        // Faces directly away from the fence, so a horse that is free can cover more than 8 units,
        // while one caught in the fence can't.
        rider.Face(landed + Flat(landed - Fence().position));
        rider.Press("up", 1.5);
        EXPECT_GT(Distance(rider.self().position(), landed), 8) << takeOff;
    }
}

TEST(HorseControl, TiltsWithTheSlopeAndKeepsTheCameraAboveIt) {
    Rider rider;
    const FarmLayout& farm = FarmLayout::Get();
    const Vec3 hillside = farm.windmill.position + Vec3(0, 0, -150);
    // Facing both ways covers the climb and the descent on the same hillside.
    for (float yaw : {0.f, 180.f}) {
        rider.StandAt(hillside, yaw);
        const Object& horse = rider.self();
        const auto groundAt = [&](float ahead) {
            return farm.terrain.At(OnMap(horse.position() + horse.forward() * ahead));
        };
        const Vec3 slope = groundAt(3) - groundAt(-3);
        // Without a real slope here, an untilted model would pass the two checks below.
        ASSERT_GT(Angle(slope, Flat(slope)), 5);
        EXPECT_LT(Angle(horse.Find("horse_Mk8")->forward(), slope), 1);
        EXPECT_LT(Angle(horse.Find("F_Rider_Mounted")->forward(), slope), 1);
        // The camera is compared with the ground beneath itself, which may be higher than the
        // ground under the horse.
        const Vec3 eye = Camera::main()->object().position();
        EXPECT_GT(eye.y, farm.terrain.HeightAt(OnMap(eye)) + 1.5f);
    }
}

TEST(HorseControl, RidesTheSameCourseAtEveryFrameRate) {
    Rider rider;
    // Held by reference, so each read of xp gives the current total.
    const int& xp = WorldLevelManager::instance->levelData().currentXp;
    const auto ride = [&](int fps) {
        rider.StandAt({-350, 0, -20}, 180);
        const int xpBefore = xp;
        Input::FeedKey("up", true);
        RunSeconds(2, fps);
        Input::FeedKey("left", true);
        RunSeconds(0.5f, fps);
        Input::FeedKey("left", false);
        RunSeconds(1.5f, fps);
        Input::FeedKey("up", false);
        // The run lasts 2 + 0.5 + 1.5 = 4 seconds, so it must earn four seconds' worth of
        // experience at any frame rate.
        EXPECT_EQ(xp - xpBefore, 4 * WorldLevelConfig::Default().xpPs_ride) << fps;
        return rider.self().position();
    };
    const Vec3 end = ride(60);
    ASSERT_GT(end.x, -330) << "it turned left";
    for (int fps : {24, 32, 46}) EXPECT_LT(Distance(ride(fps), end), 2) << fps;
}

TEST(HorseControl, CannotLeaveTheFarmByJumpingOrDismounting) {
    Rider rider;
    const Path& boundary = FarmLayout::Get().boundary;
    for (std::size_t i = 0; i < boundary.size(); i += 12) {
        // Scaling by 0.92 moves the start a little inside the boundary, towards the map's origin.
        const Vec2 start = boundary[i] * 0.92f;
        rider.StandAt({start.x, 0, start.y}, YawOf(start));
        rider.Key("up", true);
        for (int tries = 0; tries < 12; ++tries) rider.Press("j", 0.4);
        rider.Key("up", false);
        EXPECT_TRUE(Encloses(boundary, OnMap(rider.self().position()))) << i;

        // Brushing along the fence, with it on the side where riders get off.
        rider.self().Rotate(kUp, 55);
        rider.Wait(1);
        rider.Press("up", 1.5);
        rider.Tap("btnDismount");
        rider.Wait(0.5);
        EXPECT_TRUE(Encloses(boundary, OnMap(rider.self().position()))) << i << " on foot";
        // Mounts again, as the next round starts on horseback.
        rider.Press("f");
    }
}

}  // namespace
}  // namespace Kestrune::Testing
