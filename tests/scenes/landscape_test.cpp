/*
 * Checks that the table of props agrees with the loaded meshes, and that a fence laid over hilly
 * ground leaves no gap. The fence test builds a rounded paddock about the origin and shoots short
 * rays outwards through it.
 */
#include "scenes/scenery/landscape.h"

#include "engine/core/json.h"
#include "engine/graphics/scenery.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(Props, EachHasAMeshForEveryRangeInTheTable) {
    const Json table = Json::Load("data/props.json");
    ASSERT_FALSE(table.members().empty());
    for (const auto& [name, entry] : table.members()) {
        EXPECT_EQ(PropKind::Named(name).prop->meshes.size(), entry["ranges"].items().size()) << name;
    }
}

TEST(Landscape, AFenceIsClosedRoundCornersAndOverHills) {
    const Terrain terrain({{-200, -200}, {400, 400}}, [](Vec2 at) { return 14 * Noise(at, 200); });
    const Path paddock = Box({0, 0}, {230, 170}, 20);
    Scene::Build([&] {
        Landscape land(terrain);
        land.Run("white_fence", paddock, {.footing = Footing::jumpable});
        land.Finish();
    });
    Testing::RunFrames(2);

    for (Vec2 at : Evenly(paddock, 3)) {
        const Vec3 outward = Normalized(Vec3(at.x, 0, at.y));
        // From 3 units inside the line to 3 outside it, 4 above the ground, so a ray that hits
        // nothing has found a gap.
        const auto hit = Physics::Raycast(terrain.At(at) + kUp * 4.f - outward * 3.f, outward, 6);
        ASSERT_TRUE(hit) << at.x << ", " << at.y;
        EXPECT_EQ(hit->collider->object().tag, "fence");
    }
}

}  // namespace
}  // namespace Kestrune
