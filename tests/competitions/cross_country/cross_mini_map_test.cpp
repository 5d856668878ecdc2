/*
 * Checks where the mini-map puts points of a course and the dots of the horses. AddMap builds a
 * map 250 wide and high, and CourseThrough gives it a course of two points whose distance sets the
 * scale. The first test asks for positions directly, the second reads them from the dots on the
 * screen.
 */
#include "competitions/cross_country/cross_mini_map.h"

#include "scenes/kit/kit.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

CrossMiniMap& AddMap() {
    auto& map = Object::Create("Map").Add<CrossMiniMap>();
    map.miniMapParent = Kit::AddGroup(Kit::AddCanvas(), "Parent", Kit::Sized(0, 0));
    map.miniMap = Kit::AddGroup(map.miniMapParent, "Map", Kit::Sized(250, 250));
    return map;
}

Object& CourseThrough(Vec3 from, Vec3 to) {
    Object& course = Object::Create("Course");
    for (Vec3 point : {from, to}) course.AddChild("Point").SetPosition(point);
    return course;
}

TEST(CrossMiniMap, IsScaledToAllTheCoursesThatItHasShown) {
    CrossMiniMap& map = AddMap();
    Object& first = CourseThrough({-500, 0, -600}, {-100, 0, -200});
    map.SetWPRoot(&first);
    // The points are 400 units apart in x and z, and 100 apart on the map, a quarter for each
    // unit. A greater z gives a smaller y.
    EXPECT_EQ(map.GetMiniMapPos(*first.children()[0], false, 0), Vec2(0, 250));
    EXPECT_EQ(map.GetMiniMapPos(*first.children()[1], false, 0), Vec2(100, 150));

    map.ResetMarkers();
    map.SetWPRoot(&CourseThrough({0, 0, 0}, {400, 0, 300}));
    Testing::RunFrames(1);
    // The point still lies 400 units from the lowest x and z of both courses, but that now covers
    // 50 instead of 100, as the scale has halved.
    EXPECT_EQ(map.GetMiniMapPos(*first.children()[1], false, 0), Vec2(50, 200));
    EXPECT_EQ(map.miniMap->object().children().size(), 1);
}

TEST(CrossMiniMap, ShowsThePlayerInTheMiddleHeadingUpWithRightToTheRight) {
    CrossMiniMap& map = AddMap();
    map.SetWPRoot(&CourseThrough({0, 0, 0}, {400, 0, 400}));
    // As a child of the player the rival turns along, so it stays 40 to the right and 80 ahead at
    // every heading.
    Object &player = Object::Create("Player"), &rival = player.AddChild("Rival").SetLocalPosition({40, 0, 80});
    map.AddMarker(player, true, 0);
    map.AddMarker(rival, false, 0);
    const auto dot = [&](int index) {
        return map.miniMap->object().children()[index]->Get<RectTransform>()->screenRect().centre();
    };
    // The angle also serves as the x position, so the player moves as well as turns.
    for (float yaw : {0.f, 70.f, 200.f}) {
        player.SetPosition({yaw, 0, 100}).SetRotation(Euler(0, yaw, 0));
        Testing::RunSeconds(0.15f);
        // The player's dot is drawn last.
        EXPECT_LT(Length(dot(2) - Vec2(640, 360)), 0.01f) << yaw;
        // At a quarter for each unit, 40 and 80 become 10 and 20, added to the middle at 640, 360.
        EXPECT_LT(Length(dot(1) - Vec2(650, 380)), 0.01f) << yaw;
    }
}

}  // namespace
}  // namespace Kestrune
