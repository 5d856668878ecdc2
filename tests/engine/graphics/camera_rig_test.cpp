/*
 * Runs virtual cameras against the main camera and checks where its object ends up after some
 * frames. Priority, and then order on top, decides which virtual camera it takes, with a blend in
 * between. Following adds damping and an offset turned with the target, and colliders in the way
 * change the result.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

VirtualCamera& CameraAt(float x) {
    return Object::Create("virtual").SetPosition({x, 0, 0}).Add<VirtualCamera>();
}

TEST(CameraRig, BlendsToTheHighestPriorityAndTheLastOnTop) {
    const Object& view = Camera::CreateMain().object();
    VirtualCamera& first = CameraAt(10);
    VirtualCamera& second = CameraAt(20);
    first.priority = 1;
    RunFrames(1);
    EXPECT_EQ(view.position().x, 10) << "a scene opens on its framing";
    RunSeconds(1);

    // Priorities are now equal, so the later camera wins. Half a second takes the view halfway
    // from 10 to 20, which makes the whole blend one second long.
    second.priority = 1;
    RunSeconds(0.5f);
    EXPECT_NEAR(view.position().x, 15, 0.1f);

    first.MoveToTop();
    RunFrames(1);
    EXPECT_NEAR(view.position().x, 15, 0.1f) << "an interrupted blend goes on from where it is";
    RunSeconds(1);
    EXPECT_EQ(view.position().x, 10);

    first.object().Destroy();
    RunSeconds(1.1f);
    EXPECT_EQ(view.position().x, 20);
}

TEST(CameraRig, TrailsItsTargetAlikeAtEveryFrameRate) {
    const Object& view = Camera::CreateMain().object();
    VirtualCamera& chase = CameraAt(0);
    chase.followOffset = {0, 8, -20};
    chase.followDamping = 0.25f;
    for (int fps : {24, 60}) {
        // The horse is pitched as well as turned, yet the expected offset is level: only its
        // heading turns the offset, so 20 behind becomes -20 in x.
        chase.follow = Object::Create("horse").SetRotation(Euler(15, 90, 0));
        // The first frame with a new target must put the camera straight in place, as the expected
        // value holds no lag left from the horse before.
        RunFrames(1, fps);
        for (int frame = 1; frame <= fps / 4; ++frame) {
            chase.follow->SetPosition({40.f * float(frame) / float(fps), 0, 0});
            RunFrames(1, fps);
        }
        // At 40 a second for 0.25 seconds the horse reaches 10. With a damping of 0.25 the lag is
        // 10 * (1 - 1/e), which leaves 10/e at either frame rate.
        EXPECT_LT(Distance(view.position(), {10 / std::exp(1.f) - 20, 8, 0}), 0.01f) << fps;
    }
}

TEST(CameraRig, KeepsOutOfWallsAndGround) {
    const auto addBox = [](int layer, Vec3 centre, Vec3 size) -> Object& {
        Object& box = Object::Create("box").SetPosition(centre);
        box.layer = layer;
        box.Add<BoxCollider>().size = size;
        return box;
    };
    const Object& view = Camera::CreateMain().object();
    VirtualCamera& chase = CameraAt(0);
    chase.follow = Object::Create("horse");
    chase.followOffset = {0, 4, -20};

    // The wall fills z from -12 to -10, so the camera stops about 1 in front of it instead of at
    // -20.
    Object& wall = addBox(Layer::walls, {0, 0, -11}, {50, 50, 2});
    RunFrames(1);
    EXPECT_NEAR(view.position().z, -9, 0.5f);

    wall.Destroy();
    // This block reaches up to y = 5 around z = -20 and would swallow a camera at height 4, which
    // therefore has to rise and keep its distance.
    addBox(Layer::ground, {0, 0, -22}, {50, 10, 6});
    RunSeconds(4);
    EXPECT_NEAR(view.position().z, -20, 0.1f);
    EXPECT_GT(view.position().y, 6);
}

}  // namespace
}  // namespace Kestrune
