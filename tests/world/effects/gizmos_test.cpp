/*
 * Builds three-point paths of PIGizmo objects, draws all points into one marker list and checks
 * the spheres and the line that come out.
 */
#include "world/effects/gizmos.h"

#include "engine/scene/object.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(PIGizmo, DrawsThePathsFirstPointSolidAndTheOthersFaintAtTwiceTheIntensity) {
    // The colour channel is 2, not 1, and lookat decides whether it is green or red.
    for (auto [lookat, color] : {std::pair{false, Color{0, 2, 0}}, {true, Color{2, 0, 0}}}) {
        Object& path = Object::Create("Path");
        for (float z : {0.f, 10.f, 20.f}) {
            path.AddChild("Point").SetLocalPosition({0, 0, z}).Add<PIGizmo>().lookat = lookat;
        }
        Markers markers;
        // Points draw in child order, so spheres[i] belongs to child i.
        for (const Object* point : path.children()) point->Get<PIGizmo>()->DrawMarkers(markers);

        ASSERT_EQ(markers.spheres.size(), 3u) << lookat;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(markers.spheres[i].color, color.WithAlpha(i == 0 ? 1 : 0.2f)) << lookat << i;
            EXPECT_EQ(markers.spheres[i].radius, 2) << lookat << i;
        }
        // Three points still give a single line, which ends at the second point, at z 10.
        ASSERT_EQ(markers.lines.size(), 1u) << lookat;
        EXPECT_EQ(markers.lines[0].to, Vec3(0, 0, 10)) << lookat;
        EXPECT_EQ(markers.lines[0].color, color) << lookat;
        path.Destroy();
    }
}

}  // namespace
}  // namespace Kestrune
