/*
 * Feeds touches and keys to the riding controls and reads back what a rider would steer with. The
 * fixture builds a canvas with one joystick, and Finger() turns a place on a widget into a touch
 * and runs a frame so that it takes effect. CamPAN and UIAxis keep static state, so the tests also
 * check that it is cleared when the controls are let go.
 */
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "scenes/riding/riding_controls.h"
#include "support/testing.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/controls/steering.h"
#include "world/controls/ui_axis.h"

namespace Kestrune::Testing {
namespace {

class RidingControls : public testing::Test {
protected:
    RidingControls() {
        Scene::Build([&] {
            canvas = Kit::AddCanvas();
            stick = AddJoystick(canvas);
        });
    }

    // `radii` counts in half sizes from the centre: on a widget 200 pixels wide, an x of 0.5 is 50
    // pixels to the right and 1 is the edge.
    static void Finger(int id, TouchPhase phase, const Widget& widget, Vec2 radii = {}) {
        const Rect rect = widget.rectTransform().screenRect();
        Input::FeedTouch(id, phase, rect.centre() + radii * rect.size / 2.f);
        RunFrames(1);
    }

    Ref<Canvas> canvas;
    Ref<FixedJoystick> stick;
};

TEST_F(RidingControls, TheStickHasADeadZoneALimitAndSnaps) {
    struct Case {
        Vec2 drag;
        bool snap;
        Vec2 reads;
    };
    stick->deadZone = 0.2f;
    Finger(0, TouchPhase::began, *stick);
    EXPECT_TRUE(CamPAN::lockMove2);
    // Past the dead zone of 0.2 a drag is read as it is, so 0.21 stays 0.21. The drag (0.9, -1.2)
    // has length 1.5 and is scaled back to length 1. Snapping gives whole steps, and drops an axis
    // that is small beside the other.
    for (auto [drag, snap, reads] : {Case{{0.19f, 0}, false, {0, 0}},
                                     {{0.21f, 0}, false, {0.21f, 0}},
                                     {{0.9f, -1.2f}, false, {0.6f, -0.8f}},
                                     {{0.4f, 0.4f}, true, {1, 1}},
                                     {{0.17f, 0.47f}, true, {0, 1}},
                                     {{-0.47f, -0.17f}, true, {-1, 0}}}) {
        stick->snapX = stick->snapY = snap;
        Finger(0, TouchPhase::moved, *stick, drag);
        EXPECT_LT(Length(stick->Direction() - reads), 0.001f) << drag.x << ", " << drag.y;
    }
    Finger(0, TouchPhase::ended, *stick);
    EXPECT_EQ(stick->Direction(), Vec2());
    EXPECT_FALSE(CamPAN::lockMove2);
}

TEST_F(RidingControls, SteeringTakesTheStickThenTheKeysThenTheButtons) {
    const UIAxis& left = AddAxisButton(canvas, "left", AxisDirection::left, Kit::Sized(90, 90));
    Finger(1, TouchPhase::began, left);
    EXPECT_EQ(ReadSteering(stick), Vec2(-1, 0));
    Input::FeedKey("right", true);
    Input::FeedKey("up", true);
    RunFrames(1);
    EXPECT_EQ(ReadSteering(stick), Vec2(1, 1));
    Finger(0, TouchPhase::began, *stick, {-0.5f, 0});
    // The choice is made for each axis: the stick gives x, but its y is 0, so the up key still
    // counts there.
    EXPECT_EQ(ReadSteering(stick), Vec2(-0.5f, 1));
    EXPECT_TRUE(CamPAN::lockMove);

    Input::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(ReadSteering(stick), Vec2());
    EXPECT_FALSE(CamPAN::lockMove);
}

TEST_F(RidingControls, AWatchedStickIsCutOffAndFadesAgainAfterAFadeWasStopped) {
    auto& watcher = Kit::AddGroup(canvas, "watcher", Kit::Sized(60, 60)).object().Add<UIAxis>();
    watcher.joystick = stick;
    const float& alpha = watcher.object().Get<CanvasGroup>()->alpha;
    // The first hold ends about 2.2 s in, soon after the cut-off, and stops the fade on its way.
    // The second round shows that a new hold is cut off and fades again.
    for (float heldOn : {0.3f, 1.f}) {
        Finger(0, TouchPhase::began, *stick, {0.5f, 0});
        RunSeconds(1.9f);
        EXPECT_EQ(UIAxis::horizontalJoyValue, 0.5f);
        RunSeconds(heldOn);
        EXPECT_EQ(UIAxis::horizontalJoyValue, 0);
        EXPECT_LT(alpha, watcher.alphaNormal);
        Finger(0, TouchPhase::ended, *stick);
        RunSeconds(0.5f);
        EXPECT_EQ(alpha, watcher.alphaNormal);
    }
}

}  // namespace
}  // namespace Kestrune::Testing
