/*
 * Checks the cameras by running simulated time and reading where they are and which one is live.
 * One test plays a list of timed shots until the world enters its menu state; the other moves a
 * horse and follows the chain from horse to tracker to camera.
 */
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "support/testing.h"
#include "world/cameras/camera_actions.h"
#include "world/cameras/follow_cameras.h"
#include "world/manager/world_manager.h"

namespace Kestrune::Testing {
namespace {

TEST(CameraActions, PlaysItsShotsInTimeAndEndsInTheMenu) {
    const WorldManager& world = Object::Create("world").Add<WorldManager>();
    auto& intro = Object::Create("intro").Add<CameraActions>();
    // The later shot is added first, so cActions[0] starts at 1 s and cActions[1] at 0 s. The
    // start times must decide the order, not the places in the list.
    for (float start : {1.f, 0.f}) {
        Object& path = Object::Create("path");
        auto& camera = Object::Create("camera").Add<VirtualCamera>();
        camera.follow = path.AddChild("target");
        path.AddChild("end").SetPosition({10, 0, 0});
        intro.cActions.push_back({camera, start, 1, 1});
    }
    int lastShots = 0;
    intro.onEnterLasCameraAction.Add([&] { ++lastShots; });

    RunSeconds(0.9f);
    EXPECT_EQ(VirtualCamera::live(), intro.cActions[1].vCam);
    EXPECT_EQ(lastShots, 0);
    RunSeconds(1);
    EXPECT_EQ(VirtualCamera::live(), intro.cActions[0].vCam);
    EXPECT_EQ(world.GetState(), EWorldState::none);
    RunSeconds(0.3f);
    EXPECT_EQ(intro.cActions[0].vCam->follow->position().x, 10);
    EXPECT_EQ(world.GetState(), EWorldState::menu);
    EXPECT_EQ(lastShots, 1);
}

TEST(CameraFollow, SettlesBehindItsTargetAndIgnoresItsJumps) {
    Object& horse = Object::Create("horse");
    auto& tracker = Object::Create("tracker").Add<FollowFollow>();
    tracker.target = tracker.bosta = horse;
    auto& camera = Object::Create("camera").Add<CameraFollow>();
    camera.target = tracker;
    RunFrames(1);
    horse.SetPosition({100, 8, 0}).SetRotation(Euler(0, 90, 0));
    RunSeconds(4);
    // The turned horse stands at x 100 and height 8; the camera belongs 15 behind it, at height 5.
    EXPECT_LT(Distance(camera.object().position(), {85, 5, 0}), 0.01f);
}

}  // namespace
}  // namespace Kestrune::Testing
