/*
 * Inspects the draw list that a camera would produce, without looking at pixels. Each test fills
 * the scene, asks View::Of for the draws and counts the instances of a stock mesh, which tells
 * what was culled, which level was chosen and what still lives. The last test checks the
 * projection against its inverse.
 */
#include "engine/graphics/view.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/lod_group.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/scenery.h"
#include "engine/graphics/stock.h"
#include "engine/scene/object.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

class Seen : public testing::Test {
protected:
    Seen() {
        camera.background = kBlack;
        // At 90 degrees the view is 2d high at distance d, which keeps the numbers below easy to
        // follow.
        camera.fieldOfView = 90;
        // The bias is static and a test here doubles it, so each test must begin by setting it
        // back.
        Quality::lodBias = 1;
    }

    int CopiesOf(const MeshPtr& mesh) const {
        int copies = 0;
        for (const Draw& draw : View::Of(camera).draws) copies += draw.mesh == mesh ? int(draw.instances.size()) : 0;
        return copies;
    }

    Camera& camera = Camera::CreateMain();
};

TEST_F(Seen, SceneryIsCulledCoarsenedAndInstanced) {
    const auto prop = std::make_shared<Prop>(
        Prop{.meshes = {Stock::Ball(), Stock::Cube()}, .materials = {{}}, .lodDistances = {50}, .cullDistance = 200});
    auto& scenery = Object::Create("scenery").Add<Scenery>();
    for (float z : {-20, 20, 40, 80, 150, 300}) scenery.Place(prop, Compose({0, 0, z}, {}, Vec3(1)));

    // Of the six props, -20 lies behind the camera and 300 beyond the cull distance. 20 and 40
    // share one draw of balls, 80 and 150 one of cubes.
    EXPECT_EQ(View::Of(camera).draws.size(), 2u);
    EXPECT_EQ(CopiesOf(Stock::Ball()), 2);
    EXPECT_EQ(CopiesOf(Stock::Cube()), 2);
    // The bias stretches both distances, 50 to 100 and 200 to 400: 80 becomes a ball and 300 comes
    // into sight as a cube.
    Quality::lodBias = 2;
    EXPECT_EQ(CopiesOf(Stock::Ball()), 3);
    EXPECT_EQ(CopiesOf(Stock::Cube()), 2);
}

TEST_F(Seen, AGroupShowsOneLevelByItsHeightOnTheScreen) {
    Object& thing = Object::Create("thing");
    auto& fine = thing.Add<Renderer>(Stock::Ball());
    auto& coarse = thing.Add<Renderer>(Stock::Cube());
    thing.Add<LodGroup>().SetLevels({{0.1f, {fine}}, {0.02f, {coarse}}});

    struct Case {
        float distance;
        int fine, coarse;
    };
    // A size of 2 fills 1/d of the view's height: 1/9 and 1/11 lie on either side of 0.1, 1/49 and
    // 1/51 on either side of 0.02.
    for (auto [distance, balls, cubes] : {Case{9, 1, 0}, {11, 0, 1}, {49, 0, 1}, {51, 0, 0}}) {
        thing.SetPosition({0, 0, distance});
        EXPECT_EQ(CopiesOf(Stock::Ball()), balls) << distance;
        EXPECT_EQ(CopiesOf(Stock::Cube()), cubes) << distance;
    }
}

TEST_F(Seen, ParticlesStayBehindAndOutliveTheirStop) {
    Object& horse = Object::Create("horse").SetPosition({0, 0, 50});
    auto& dust = horse.Add<ParticleSystem>();
    dust.Play();
    Testing::RunSeconds(0.5f);
    dust.Stop();
    // The emitter is now behind the camera, so particles that moved along with it would be culled
    // and the count would fall to 0.
    horse.SetPosition({0, 0, -50});
    Testing::RunSeconds(0.25f);
    // Half a second of emission gives half the rate, and none of it may have expired yet.
    EXPECT_NEAR(CopiesOf(Stock::Card()), dust.rate / 2, 1);
    Testing::RunSeconds(1);
    EXPECT_EQ(CopiesOf(Stock::Card()), 0);
}

TEST_F(Seen, ScreenPointsAndRaysAgree) {
    camera.object().SetPosition({3, 4, 5}).SetRotation(Euler(10, 70, 0));
    const Vec3 point = camera.object().TransformPoint({5, 10, 20});
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    // At 90 degrees half the screen's height, 360 pixels, spans the depth: 360 * 5/20 = 90 and 360
    // * 10/20 = 180 from the centre. z holds the depth.
    EXPECT_LT(Distance(onScreen, {640 + 90, 360 + 180, 20}), 0.01f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.05f);
}

}  // namespace
}  // namespace Kestrune
