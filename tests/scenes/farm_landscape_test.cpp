/*
 * Builds the farm's landscape and checks it against the plan in FarmLayout. The fixture makes the
 * scene anew for each test, and the tests then send spheres and rays through its colliders along
 * the links, routes, standing spots, jumps and boundary of the plan. Only the test of the
 * waypoints works on the plan alone.
 */
#include "scenes/farm/farm_landscape.h"

#include <set>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "scenes/farm/farm_layout.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

constexpr float kHorseRadius = 2.5f;

class FarmLandscape : public testing::Test {
protected:
    FarmLandscape() {
        Scene::Build([] { BuildFarmLandscape(); });
        Testing::RunFrames(2);
    }

    /// The name of what a horse would meet on the straight way between two points, or nothing.
    static std::string ObstacleBetween(Vec3 from, Vec3 to) {
        // The sphere's centre is 3 above the ends and its radius is 2.5, so whatever stays lower
        // than 0.5 over the straight line is passed. The mask leaves out the ground alone, so
        // colliders on Layer::ignoreRaycast count as obstacles too.
        const auto hit = Physics::SphereCast(from + kUp * 3.f, kHorseRadius, Normalized(to - from), Distance(from, to),
                                             ~MaskOf(Layer::ground));
        return hit ? hit->collider->object().name : "";
    }

    const FarmLayout& farm = FarmLayout::Get();
};

TEST_F(FarmLandscape, EveryWayIsClear) {
    for (auto [from, to] : farm.links) {
        EXPECT_EQ(ObstacleBetween(farm.waypoints[from], farm.waypoints[to]), "") << from << " to " << to;
    }
    for (const auto& routes : {farm.ridingRoutes, farm.strollRoutes}) {
        for (const std::vector<Vec3>& route : routes) {
            for (std::size_t i = 0; i < route.size(); ++i) {
                // The remainder joins the last point to the first, as a route is a closed round.
                EXPECT_EQ(ObstacleBetween(route[i], route[(i + 1) % route.size()]), "")
                    << route[i].x << ", " << route[i].z;
            }
        }
    }
    for (const Spot& spot : farm.standingSpots) {
        EXPECT_EQ(ObstacleBetween(spot.Offset({0, 0, -4}), spot.Offset({0, 0, 4})), "") << spot.position.x;
    }
}

TEST_F(FarmLandscape, EveryWaypointIsReachedFromTheFirst) {
    std::set<int> reached{0};
    // Links count in both directions. A round adds at least one waypoint unless nothing more can
    // be reached, so as many rounds as links are enough in whatever order the links are listed.
    for (std::size_t round = 0; round < farm.links.size(); ++round) {
        for (auto [from, to] : farm.links) {
            if (reached.contains(from) || reached.contains(to)) reached.insert({from, to});
        }
    }
    EXPECT_EQ(reached.size(), farm.waypoints.size());
}

TEST_F(FarmLandscape, EachJumpIsAFenceWithAClearRunOnBothSides) {
    for (const FarmJump& jump : farm.jumps) {
        for (float side : {-70.f, 70.f}) {
            // Starts 70 units before or behind the jump, at the height of the terrain there. The
            // cast returns the first thing met, so an object in the run-up would be named instead
            // of the jump's prop.
            const Vec3 start = farm.terrain.At(OnMap(jump.spot.Offset({0, 0, side})));
            const auto hit = Physics::SphereCast(start + kUp * 3.f, kHorseRadius,
                                                 Normalized(jump.spot.position - start), 70, ~MaskOf(Layer::ground));
            ASSERT_TRUE(hit) << jump.prop;
            EXPECT_EQ(hit->collider->object().name, jump.prop);
            EXPECT_EQ(hit->collider->object().tag, "fence");
        }
    }
}

TEST_F(FarmLandscape, IsClosedAllRoundOnGroundThatMatchesItsPlan) {
    for (Vec2 edge : Evenly(farm.boundary, 7)) {
        // Just within the edge, as the plan is drawn about the origin. The same direction then
        // leads outwards to the barrier, which must be met within 12 units both near the ground
        // and 40 above it.
        const Vec3 inside = farm.terrain.At(edge * 0.99f);
        const auto ground = Physics::Raycast(inside + kUp * 50.f, kDown, 100, MaskOf(Layer::ground));
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, inside.y, 0.05f);
        for (float height : {2.f, 40.f}) {
            EXPECT_TRUE(
                Physics::Raycast(inside + kUp * height, Normalized(Flat(inside)), 12, MaskOf(Layer::ignoreRaycast)));
        }
    }
}

}  // namespace
}  // namespace Kestrune
