/*
 * Tests route finding over linked waypoints and the trail of indicators laid along a route.
 * Waypoints are made as scene objects, which PathManager and WorldPath find without being handed
 * them. The trail is driven directly, by passing player positions to Update.
 */
#include "support/testing.h"
#include "world/routes/waypoint.h"
#include "world/routes/world_path.h"

namespace Kestrune::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Waypoint& AddWaypoint(float x, float z) {
    Object& point = Object::Create("point").SetPosition({x, 0, z});
    point.tag = Waypoint::kTag;
    return point.Add<Waypoint>();
}

// The prefab does nothing to the objects it is given, because the tests look only at their number,
// position and angle.
WorldPath StartedTrail() {
    WorldPath trail;
    trail.PathIndicatorPrefab = [](Object&) {};
    trail.Start();
    return trail;
}

TEST(PathManager, TakesTheShorterWayAndHeedsOneWayLinks) {
    // The lure lies toward the goal, so the junction is first reached the long way round.
    Waypoint &start = AddWaypoint(0, 0), &lure = AddWaypoint(30, 0), &side = AddWaypoint(0, 20);
    Waypoint &junction = AddWaypoint(5, 40), &goal = AddWaypoint(100, 0);
    start.neighbors = {lure, side};
    lure.neighbors = side.neighbors = {junction};
    junction.neighbors = {goal};

    PathManager routes;
    // By way of the lure the junction costs 30 + 47.2 = 77.2, by way of the side 20 + 20.6 = 40.6,
    // so the cost found first must be replaced. The route opens with the caller's own position in
    // place of the start waypoint, and closes at the goal waypoint, not at x = 99.
    EXPECT_THAT(routes.NavigateTo({-1, 0, 0}, {99, 0, 0}),
                ElementsAre(Vec3(-1, 0, 0), Vec3(0, 0, 20), Vec3(5, 0, 40), Vec3(100, 0, 0)));
    // The links were set in one direction, so nothing leads out of the goal.
    EXPECT_THAT(routes.NavigateTo({100, 0, 0}, {0, 0, 0}), IsEmpty());
    // Both positions have the start as their nearest waypoint, which leaves no route to walk.
    EXPECT_THAT(routes.NavigateTo({1, 0, 0}, {0, 0, 1}), IsEmpty());
}

TEST(WorldPath, LaysIndicatorsThroughEveryCorner) {
    WorldPath trail = StartedTrail();
    const Vec3 corners[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    trail.CreatePath(corners, true);
    // Puts the indicators at the corners' own height, so that whole positions can be compared.
    trail.SetYForPath(0);
    const auto& shown = trail.pathIndicatorList();
    ASSERT_GT(shown.size(), 17u);
    EXPECT_EQ(shown[9]->position(), corners[1]);
    // The trail arrives heading 0 degrees and leaves heading 90, and the indicator on the corner
    // points halfway between.
    EXPECT_NEAR(shown[9]->eulerAngles().y, 45, 0.1);
    EXPECT_EQ(shown.back()->position(), corners[2]);
}

TEST(WorldPath, IsLaidAnewFromThePoolOnlyAfterThePlayerWentFarEnough) {
    Waypoint& near = AddWaypoint(0, 0);
    near.neighbors = {AddWaypoint(0, 60)};
    WorldPath trail = StartedTrail();
    RunFrames(1);
    trail.SetDestin({0, 0, 60});
    // A copy of the references, kept to recognise the same objects later and to see them become
    // null.
    const std::vector<Ref<Object>> first = trail.pathIndicatorList();
    const auto beginsAt = [&] { return trail.pathIndicatorList().front()->position().z; };

    trail.Update({0, 0, 11});
    EXPECT_EQ(beginsAt(), 0);
    trail.Update({0, 0, 13});
    EXPECT_EQ(beginsAt(), 13);
    // This is 15 beyond the last beginning, farther than the 13 that was enough before, but no
    // frame has run since then.
    trail.Update({0, 0, 28});
    EXPECT_EQ(beginsAt(), 13) << "too soon";
    for (Object* indicator : trail.pathIndicatorList()) EXPECT_THAT(first, testing::Contains(indicator));

    // Clearing destroys the indicators, and the frame that follows lets the destruction take
    // effect.
    trail.ClearPath();
    RunFrames(1);
    EXPECT_THAT(first, testing::Each(nullptr));
}

}  // namespace
}  // namespace Kestrune::Testing
