/*
 * Loads the "effects" scene in a new Player for each fixture test, works it through buttons,
 * typing and frames, and reads the results back from the scene's objects. The helpers look the
 * camera and the horse up anew on each call, so they need the player's scene to be loaded. The
 * waits matter, because cameras, sprites and downloads take several frames to arrive at the state
 * that is checked. The curve test at the end calls its function directly and needs no scene.
 */
#include "competitions/cross_country/course_markers.h"
#include "engine/core/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lod_group.h"
#include "engine/scene/scene.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/screen_audit.h"
#include "world/effects/bezier_curve.h"
#include "world/effects/gizmos.h"
#include "world/effects/small_effects.h"

namespace Kestrune::Testing {
namespace {

class EffectsRing : public testing::Test {
protected:
    static const Object& eye() { return Camera::main()->object(); }
    static const Object& horse() { return *Scene::Find("Exhibit"); }

    Player player{{.game = {.scene = "effects"}}};
};

TEST_F(EffectsRing, EachCameraKeepsItsPlaceByTheHorse) {
    for (auto [button, behind] : {std::pair{"btnSaddle", 3.f}, {"btnSmooth", 22.f}, {"btnTracking", 15.f}}) {
        player.Tap(button);
        player.Wait(1.5);
        EXPECT_NEAR(Length(Flat(horse().position() - eye().position())), behind, 0.6f) << button;
        // A dot product above 0.8 allows about 37 degrees between the two headings, so the camera
        // has to be behind the horse and not merely at the right distance.
        EXPECT_GT(Dot(eye().forward(), horse().forward()), 0.8f) << button;
    }
}

TEST_F(EffectsRing, ThingsPulseSpinFaceTheCameraAndVanishFarOff) {
    ExpectTidyScreen("effects");
    const Object& sign = Scene::FindFirst<SRotate>()->object();
    const float yaw = sign.eulerAngles().y;
    // Starting from 1 and 0 lets the first sample between them replace both, so the pair ends up
    // holding the true range of the pulse.
    float least = 1, most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        player.RunFrame();
        least = std::min(least, Scene::Find("FX")->localScale().x);
        most = std::max(most, Scene::Find("FX")->localScale().x);
    }
    EXPECT_EQ(least, 0);
    EXPECT_NEAR(most, 0.8f, 0.04f);
    EXPECT_NEAR(DeltaAngle(yaw, sign.eulerAngles().y), 60, 0.1f);

    const Object& billboard = *Scene::Find("Billboard");
    EXPECT_LT(Angle(billboard.forward(), Flat(eye().position() - billboard.position())), 0.1f);
    player.Tap("btnSaddle");
    player.Wait(2);
    const Vec3 sprite = Scene::Find("BillboardSprite")->forward();
    EXPECT_LT(Angle(sprite, Flat(eye().forward())), 20) << "it lags by 24 frames at most";
    EXPECT_NEAR(sprite.y, 0, 1e-3f);

    const Renderer& bucket = *Scene::FindFirst<lod1>()->object().Get<Renderer>();
    EXPECT_TRUE(bucket.lodGroup->Shows(bucket, {0, 5, -30}, 1));
    EXPECT_FALSE(bucket.lodGroup->Shows(bucket, {0, 5, -400}, 1));

    const WayPointGizmo& gizmo = *Scene::FindFirst<WayPointGizmo>();
    // Marks the second waypoint as a jump, which is why spheres[1] is the one compared with the
    // plain spheres[0].
    gizmo.object().children()[1]->Add<WorldHorseCrossWp>().salto = true;
    Markers course;
    gizmo.DrawMarkers(course);
    EXPECT_GT(course.spheres[1].color.r, course.spheres[0].color.r) << "a jump is red";
    // An open path joins neighbours only, so n points give n - 1 lines.
    EXPECT_EQ(course.lines.size() + 1, course.spheres.size());
}

TEST_F(EffectsRing, OnlyTheAnswerToSkipPutsTheHorseAtItsStart) {
    const Vec3 start = horse().position();
    // The horse needs time to get more than 8 away, or the refusal below would look like a skip.
    player.Wait(1);
    // The refusal comes first because the accepted skip puts the horse back at its start, where a
    // later refusal could not be told apart.
    for (auto [answer, skips] : {std::pair{"btnLead", false}, {"btnJumpToAction", true}}) {
        player.Tap("btnRecall");
        player.Tap(answer);
        EXPECT_FALSE(Player::Sees(answer));
        EXPECT_EQ(Distance(horse().position(), start) < 8, skips) << answer;
    }
}

TEST_F(EffectsRing, ThePosterShowsADownloadedPicture) {
    LoopbackServer server;
    server.On("/gem.png", {Assets::Read("textures/ui/icons/gem.png")});
    const Material& poster = Scene::Find("Poster")->Get<Renderer>()->material();
    const TexturePtr before = poster.mainTexture;
    player.Tap("inputPoster");
    player.Type(server.url("/gem.png"));
    player.Press("return");
    RunFramesUntil([&] { return poster.mainTexture != before; });
    // The wait also ends if the texture is changed to null, so this tells a loaded picture from a
    // cleared one.
    EXPECT_TRUE(poster.mainTexture);
}

TEST(BezierCurve, GivesElevenPointsFromEndToEnd) {
    // The vector starts with three points to show that old contents don't add to the eleven.
    std::vector<Vec3> points(3);
    BezierCurve::GetBezierCurve({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, points);
    ASSERT_EQ(points.size(), 11);
    // Index 5 is halfway, where the weights are 1/8, 3/8, 3/8 and 1/8: x is 3 + 1 = 4 and y is 3 +
    // 3 = 6.
    EXPECT_EQ(std::tuple(points[0], points[5], points[10]), std::tuple(Vec3(0), Vec3(4, 6, 0), Vec3(8, 0, 0)));
}

}  // namespace
}  // namespace Kestrune::Testing
