/*
 * Checks the animation of the people and dogs that the cast templates build. The rider test
 * measures how fast a planted foot moves back under a rider and compares that with the speed of
 * the gait. The dog test leads one animator through its states by changing parameters, each step
 * starting from the state that the last one reached.
 */
#include "scenes/cast/rider_templates.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "scenes/cast/dog_templates.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(RiderOnFoot, AGroundedFootKeepsPaceWithTheGround) {
    struct Case {
        const char* parameter;
        float factor, speed;
    };
    for (auto [parameter, factor, speed] : {Case{"walking", 0, Cast::kStrollSpeed},
                                            {"isWalking", 0, Cast::kWalkSpeed},
                                            {"isWalking", 1, Cast::kRunSpeed}}) {
        // Frames short enough that the loop below cannot step over its window, 0.02 of a cycle
        // wide, unless a cycle lasts less than about 0.2 seconds.
        constexpr int kFps = 240;
        Object& rider = Cast::AddRiderOnFoot(Object::Create("holder"), "rider", EGender::female);
        Animator& animator = *rider.Get<Animator>();
        animator.SetBool(parameter, true);
        animator.SetFloat("factor", factor);
        Testing::RunSeconds(0.5f, kFps);
        // The left heel lands at a quarter of the cycle, where the game plays a footstep; soon after, the foot is flat.
        while (std::abs(Repeat(animator.currentState().normalizedTime, 1) - 0.41f) > 0.01f) Testing::RunFrames(1, kFps);
        animator.Pose();
        const Vec3 before = rider.FindDeep("toe_l")->position();
        Testing::RunFrames(4, kFps);
        animator.Pose();
        const Vec3 after = rider.FindDeep("toe_l")->position();
        // Four frames at 240 a second are 1/60 second, so a foot that goes back 0.1 units moves at
        // 6 units a second.
        EXPECT_NEAR((before.z - after.z) * kFps / 4, speed, speed * 0.08f) << parameter << factor;
        EXPECT_NEAR(after.y, 0.1f, 0.04f);
    }
}

TEST(Dog, SitsUpWhenPickedAndRunsOffWhenItMoves) {
    Animator& animator = *Cast::AddDog(Object::Create("pet"), "beagle").Get<Animator>();
    const auto settles = [&] {
        Testing::RunSeconds(1);
        return animator.currentState().name;
    };
    animator.Play("Base Layer.dwn");
    EXPECT_EQ(settles(), "dwn");
    animator.SetBool("isSelected", true);
    EXPECT_EQ(settles(), "sitting");
    animator.SetFloat("speed", 0.5f);
    EXPECT_EQ(settles(), "moving");
    // "isSelected" is still true, so the dog stops in "idle" and does not lie down again.
    animator.SetFloat("speed", 0);
    EXPECT_EQ(settles(), "idle");
}

}  // namespace
}  // namespace Kestrune
