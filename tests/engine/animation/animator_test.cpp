/*
 * Runs an animator on a small skeleton and reads the pose from the hips, whose x tells how far a
 * clip has run and whose y tells which clips are mixed. The fixture's controller goes from any
 * state to jumping on a trigger, and back to idle without one at 0.9 of the clip.
 */
#include "engine/animation/animator.h"

#include "engine/scene/object.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Testing;
using Condition = AnimatorController::Condition;

/// Slides the hips from x = 0 to 1, at a height that tells the clips apart.
ClipPtr Slide(float seconds, float height) {
    const Clip::Track hips{.node = "hips", .position = {{0, seconds}, {{0, height, 0}, {1, height, 0}}}};
    return std::make_shared<Clip>(Clip{"slide", seconds, {hips}});
}

struct AnimatorTest : testing::Test {
    Vec3 Hips() {
        animator.Pose();
        return hips.localPosition();
    }

    Object& horse = Object::Create("horse");
    Object& hips = horse.AddChild("skeleton").AddChild("hips");
    Animator& animator = horse.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"idle", Motion::Blend("Speed", {{0, Slide(3, 0)}, {1, Slide(1, 2)}})},
                   {"jumping", Slide(1, 10), false}},
        .transitions = {{"", "jumping", {{"Ajump", Condition::triggered}}}, {"jumping", "idle", {}, 0.9f}}}));
};

TEST_F(AnimatorTest, BlendedClipsRunInPhaseAtTheBlendedLength) {
    animator.SetFloat("Speed", 0.5f);
    animator.speed = 2;
    RunSeconds(1.25f);
    // Halfway between 3 and 1 seconds the blend lasts 2. At double speed 1.25 seconds count as
    // 2.5, or 1.25 rounds, so x is 0.25.
    EXPECT_NEAR(animator.currentState().normalizedTime, 1.25f, 1e-3f);
    EXPECT_LT(Distance(Hips(), {0.25f, 1, 0}), 1e-3f);
}

TEST_F(AnimatorTest, ATriggerFadesIntoItsStateOnceAndTheStateLeavesByItself) {
    RunFrames(5);
    animator.SetTrigger("Ajump");
    RunSeconds(0.1f);
    EXPECT_TRUE(animator.currentState().IsName("Base.jumping"));
    // Halfway through the fade the height is midway between 0 and 10.
    EXPECT_NEAR(Hips().y, 5, 0.1f);
    RunSeconds(0.7f);
    EXPECT_NEAR(Hips().y, 10, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_TRUE(animator.currentState().IsName("idle"));
    EXPECT_NEAR(Hips().y, 0, 1e-3f);

    animator.Play("Base.jumping", 0.5f);
    // Play takes effect at once, without a fade.
    EXPECT_LT(Distance(Hips(), {0.5f, 10, 0}), 1e-3f);
}

}  // namespace
}  // namespace Kestrune
