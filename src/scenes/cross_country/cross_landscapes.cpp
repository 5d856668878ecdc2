/*
 * Dresses the terrain of a cross-country course as one of two countries, chosen by the course's
 * name. Both dressers set the look of the land and paint the track, then add rails, venue and
 * waters, and scatter trees and bushes towards the end. The steps share the land's paint: props
 * beside the track, the rails and the crop fields reserve their ground there, and FillWaters asks
 * whether a spot is free before it floats anything on it. It therefore has to run after RailIn and
 * BuildVenue. Sideways positions are measured from the middle of the track, negative to the left
 * and positive to the right.
 */
#include "scenes/cross_country/cross_landscapes.h"

namespace Kestrune {
namespace {

using Station = CrossCourse::Station;

// Distance from the middle of the track to either rail. The fences, walls, markers and flags all
// take their places from it, so they move together when the course width changes.
constexpr float kRail = CrossCourse::kHalfWidth;
// Signs for a sideways offset, left first. Multiplying a distance by them mirrors it across the
// track.
constexpr float kSides[] = {-1, 1};
constexpr float kWater = CrossCourse::kWaterLevel;
// The unseen walls behind the rails keep everyone away from the scenery, so it needs no colliders.
constexpr Placing kScenery{.footing = Footing::none};
// Unlike kScenery, this leaves the footing at its default and marks the prop as medium detail.
constexpr Placing kOrnament{.detail = Detail::medium};

/// Faces the track from the `right` or the left.
void PlaceBeside(Landscape& land, std::string_view prop, const Station& station, float right, float ahead) {
    const Vec2 at = station.Beside(right, ahead);
    // At a station with a yaw of 30, a prop on the right gets -60 and one on the left gets 120, so
    // the two look at each other across the track. An offset of exactly 0 counts as left.
    land.Place(prop, at, station.yaw + (right > 0 ? -90.f : 90.f), kScenery);
    land.paint().Reserve({at}, 26);
}

// An upright rectangle round the path, grown by the margin. Callers use it as a simple outer
// limit, not as the shape of the path.
Path BoundsOutline(const Path& path, float margin) {
    const Rect bounds = BoundsOf(path, margin);
    return Box(bounds.centre(), bounds.size);
}

/// The stretch of the track between two shares of its length.
Path Stretch(const CrossCourse& course, float from, float to) {
    // Scaling by size - 1 makes a share of 1 land on the last point instead of one past it: with
    // 101 points, 0.8 gives index 80. The track must not be empty.
    const auto at = [&](float share) { return course.track.begin() + int(share * float(course.track.size() - 1)); };
    // The end of a range is exclusive, so the 1 keeps the point at `to`. Stretches that share a
    // limit therefore share a point, and the fences built on them meet without a gap.
    return {at(from), at(to) + 1};
}

/// Scatters over the strips that lie from `near` to `far` beside the middle of the track.
void ScatterAlong(Landscape& land, const CrossCourse& course, float near, float far, Scattering what) {
    // The distance test below runs for each candidate spot, so it measures against a line with a
    // point every 70 units instead of the full track.
    const Path middle = Evenly(course.track, 70);
    what.footing = Footing::none;
    // Wraps the caller's own condition, which is copied first because this assignment replaces it.
    // The rest is captured by reference, so the condition is good only until this function
    // returns. `what` is a copy, so the caller can use its settings again.
    what.where = [&, also = what.where](Vec2 at) {
        // Keeps plants at least 0.8 above the water level. A caller that gave no condition accepts
        // every spot that is dry enough.
        if (land.terrain().HeightAt(at) < kWater + 0.8f || (also && !also(at))) return false;
        const float distance = DistanceTo(middle, at);
        // The near limit is included and the far one is not, so strips such as 54 to 100 and 100
        // to 190 join without sharing a spot.
        return distance >= near && distance < far;
    };
    // The rectangle holds every spot within `far` of the track, and the condition above cuts it
    // down to the strip.
    land.Scatter(BoundsOutline(course.track, far), what);
}

/// The ground within `reach` of the middle of the track, on one side.
Path Verge(const CrossCourse& course, float side, float reach) {
    const Path middle = Evenly(course.track, 90), outer = Shifted(middle, side * reach);
    // Runs out along the middle and back along the shifted line in reverse, which makes one closed
    // ring. Without the reversal the outline would cross itself.
    Path outline = middle;
    outline.insert(outline.end(), outer.rbegin(), outer.rend());
    return outline;
}

void RailIn(Landscape& land, const CrossCourse& course, std::string_view fence, std::string_view between) {
    const Path left = Shifted(course.track, -kRail), right = Shifted(course.track, kRail);
    for (float side : kSides) {
        // Solid fence lines the first 6% and the last 20% of the track, and the lighter `between`
        // prop fills the part from 6% to 80%.
        land.Run(fence, Shifted(Stretch(course, 0, 0.06f), side * kRail), kScenery);
        land.Run(between, Shifted(Stretch(course, 0.06f, 0.8f), side * kRail), kScenery);
        land.Run(fence, Shifted(Stretch(course, 0.8f, 1), side * kRail), kScenery);
    }
    // Closes both ends, so the rails form a ring round the whole track.
    land.Run(fence, {left.front(), right.front()}, kScenery);
    land.Run(fence, {left.back(), right.back()}, kScenery);

    constexpr float kWallLength = 50;
    // The four barriers go round in one direction: up the left side, across the far end, back down
    // the right side and across the start. Each begins where the last one ended, so the ring has
    // no opening.
    land.Barrier(Evenly(left, kWallLength));
    land.Barrier({left.back(), right.back()});
    land.Barrier(Evenly({right.rbegin(), right.rend()}, kWallLength));
    land.Barrier({right.front(), left.front()});
    // Keeps the full width between the rails, and 2 more, from being taken by anything that looks
    // for free ground.
    land.paint().Reserve(course.track, 2 * kRail + 2);

    // Every third marker gets a pair, white on the left and red on the right. With the finish at
    // index 10 these are 3, 6 and 9; the start and the finish have arches instead.
    for (std::size_t i = 3; i < course.finishMarker; i += 3) {
        land.Place("marker_white", course.markers[i].Beside(-kRail), course.markers[i].yaw, {.scale = 1.3f});
        land.Place("marker_red", course.markers[i].Beside(kRail), course.markers[i].yaw, {.scale = 1.3f});
    }
}

void RaiseArch(Landscape& land, std::string_view arch, std::string_view flag, const Station& station) {
    land.Place(arch, station.at, station.yaw + 180, kScenery);
    // A strip of sand across the track under the arch, which stops 4 short of either rail.
    land.paint().Lane({station.Beside(4 - kRail), station.Beside(kRail - 4)}, 4, Surface::sand);
    for (float side : kSides) {
        for (float ahead : {-70.f, -35.f, 35.f, 70.f}) {
            // Eight flags for each arch: four on either side, 4 outside the rail, at 35 and 70
            // before and behind it.
            land.Place(flag, station.Beside(side * (kRail + 4), ahead), station.yaw);
        }
    }
}

void BuildVenue(Landscape& land, const CrossCourse& course) {
    const Station &start = course.start(), &finish = course.finish();
    RaiseArch(land, "start_arch", "flag_green", start);
    RaiseArch(land, "sprint_arch", "flag_yellow", course.markers[course.sprintMarker]);
    RaiseArch(land, "finish_arch", "flag_red", finish);
    PlaceBeside(land, "judges_hut", start, 50, 24);
    PlaceBeside(land, "tent_green", start, -62, 52);
    PlaceBeside(land, "tent_yellow", start, 66, 84);
    PlaceBeside(land, "judges_hut", finish, 50, 4);
    PlaceBeside(land, "grandstand_red", finish, -56, -36);
    PlaceBeside(land, "grandstand_blue", finish, -56, 36);
    PlaceBeside(land, "grandstand_yellow", finish, 56, -52);
    PlaceBeside(land, "tent_red", finish, 60, 150);
    PlaceBeside(land, "tent_blue", finish, -60, 260);
    PlaceBeside(land, "tent_red", finish, 16, 510);
    PlaceBeside(land, "tent_yellow", finish, -20, 516);
    for (float side : kSides) {
        // The side also shifts the crowds along the track, to 56 ahead on the right and 48 on the
        // left, so they don't mirror each other exactly.
        PlaceBeside(land, "spectators", start, side * 41, 52 + side * 4);
        PlaceBeside(land, "spectators", finish, side * 41, 100);
        land.Place("planter", start.Beside(side * 29, 0), 0, kOrnament);
        land.Place("planter_yellow", finish.Beside(side * 29, 0), 0, kOrnament);
    }

    float side = 1;
    for (const CrossCourse::Obstacle& obstacle : course.obstacles) {
        const Station& station = course.markers[obstacle.marker];
        // This is only what the rider sees. The trigger for a knock is built at the same marker by
        // AddMarkers in cross_scene.cpp.
        land.Place(obstacle.prop, station.at, station.yaw, kScenery);
        land.paint().Fill(Oval(station.at, {30, 30}), Surface::earth);
        // The sign flips before it is used, so the first obstacle has its crowd on the left, the
        // second on the right, and so on.
        PlaceBeside(land, "spectators", station, (side = -side) * 42, 14);
    }
}

void FillWaters(Landscape& land, const CrossCourse& course) {
    // Collects the outlines of all the waters, so that the sheet at the end can cover the
    // rectangle that holds them. Ground in that rectangle lower than kWater ends up under the
    // sheet.
    Path shores;
    for (const CrossCourse::Water& water : course.waters) {
        const Path outline = Oval(water.at, water.radii + 16.f);
        shores.insert(shores.end(), outline.begin(), outline.end());
        // The outline reaches 16 beyond the water's radii, and the condition keeps only ground
        // within 0.6 of the water level. The plants thus follow the real shoreline of the terrain
        // and not the oval.
        land.Scatter(outline,
                     {.props = {"reeds", "reeds", "reeds", "rock"},
                      .spacing = 9,
                      .clearance = 1,
                      .patchiness = 0.35f,
                      .scale = {1, 1.6f},
                      .detail = Detail::medium,
                      .where = [&](Vec2 at) { return std::abs(land.terrain().HeightAt(at) - kWater) < 0.6f; }});
        for (Vec2 at : Evenly(Oval(water.at, water.radii - 34.f), 30)) {
            const float depth = kWater - land.terrain().HeightAt(at), luck = Noise(at, 130);
            // Skips spots less than 1 deep, about where the noise is negative, and ground that is
            // reserved, such as the track where it fords the water.
            if (depth < 1 || luck < 0 || !land.paint().IsFree(at, 6)) continue;
            // Lifting by the depth brings the prop from the bed up to the surface: over a bed 3
            // below the water level, the lift is 3. Using the position for the heading varies it
            // from spot to spot.
            land.Place(luck > 0.6f ? "duck" : "water_lilies", at, at.x * 20, {.lift = depth, .detail = Detail::medium});
        }
    }
    // One sheet for all, since they may run into one another.
    land.Water(BoundsOutline(shores, 0), kWater);
}

/// Open turf under a high sun, with walls, crops and a windmill.
void DressDowns(Landscape& land, const CrossCourse& course) {
    land.lushGrass = Color::Hex(0x62a441);
    land.dryGrass = Color::Hex(0xb1c45a);
    land.sunBearing = 160;
    land.detailReach = 0.75f;
    land.paint().Shade(course.track, 2 * kRail - 6, 0.09f);
    // Every second segment gets a dark band across the track, which gives the turf its mown
    // stripes. Writing the test as i + 1 keeps track[i + 1] in range and copes with an empty
    // track.
    for (std::size_t i = 0; i + 1 < course.track.size(); i += 2) {
        // A makeshift station that faces along the segment, so that Beside gives points square
        // across it.
        const Station band{course.track[i], YawOf(course.track[i + 1] - course.track[i])};
        land.paint().Shade({band.Beside(12 - kRail), band.Beside(kRail - 12)}, 20, -0.17f, 2);
    }
    RailIn(land, course, "white_fence", "rope_line");
    BuildVenue(land, course);
    FillWaters(land, course);

    land.Windmill({-410, -600}, 70);
    land.Windmill({-690, 560}, 150);
    land.Windmill({480, 290}, 290);
    land.Place("barn", {-730, 60}, 110, kScenery);
    land.Place("cottage", {-700, 130}, 100, kScenery);
    land.Place("cottage", {240, 530}, 190, kScenery);
    land.Place("field_shelter", {-100, -570}, 20, kScenery);
    land.Place("barn", {760, -60}, 280, kScenery);

    // The rows below and the loop's binding go by position, so the order of these fields matters.
    struct Crop {
        Path field;
        unsigned colour;
        const char* plant;
        float spacing;
    };
    const Crop crops[] = {
        {{{200, -480}, {0, -405}, {-190, -420}, {-130, -290}, {180, -300}}, 0xdcc76c, "round_bale", 48},
        {{{160, -610}, {-20, -535}, {-60, -640}, {120, -730}}, 0x86a848, "poppies", 11},
        {{{-470, 120}, {-520, 320}, {-440, 510}, {-390, 480}, {-410, 160}}, 0x8d86b4, "lupins", 11},
        {{{-200, 720}, {30, 610}, {160, 480}, {190, 720}, {-40, 840}}, 0xdcc76c, "round_bale", 52},
        {{{610, 200}, {560, -30}, {420, -150}, {380, -70}, {520, 160}}, 0xd2cb48, "buttercups", 12}};
    for (const auto& [field, colour, plant, spacing] : crops) {
        land.Tint(field, Color::Hex(colour));
        // The stripes run along the first edge of the outline, so the order of a field's corners
        // decides how it looks ploughed.
        land.paint().Stripes(field, YawOf(field[1] - field[0]), 10, 0.06f);
        land.Scatter(
            field,
            {.props = {plant}, .spacing = spacing, .clearance = 2, .scale = {1.1f, 1.4f}, .footing = Footing::none});
        // Comes after the field's own plants are in, so that the reservation is there for the
        // later steps only.
        land.paint().Reserve(field);
    }

    // The boundaries that the course leaps run on across the country.
    for (const CrossCourse::Obstacle& obstacle : course.obstacles) {
        // The hedge is only ever used for cross_brush, since the next line passes over other
        // props.
        const char* boundary = obstacle.prop == "cross_wall" ? "stone_wall" : "hedge";
        if (obstacle.prop != "cross_wall" && obstacle.prop != "cross_brush") continue;
        const Station& station = course.markers[obstacle.marker];
        for (float side : kSides) {
            // Starts 2 outside the rail and ends 170 from the middle, 20 further back, so the
            // boundary slants away from the track.
            land.Run(boundary, {station.Beside(side * (kRail + 2)), station.Beside(side * 170, -20)}, kScenery);
        }
    }
    // Poplars line both sides from 72% to 83% of the track, past the 80% mark where RailIn goes
    // back to solid fence.
    for (float side : kSides) land.Row("poplar", Shifted(Stretch(course, 0.72f, 0.83f), side * 52), 46, kScenery);

    ScatterAlong(
        land, course, 60, 420,
        {.props = {"oak", "oak", "birch"}, .spacing = 64, .clearance = 14, .patchiness = 0.6f, .scale = {1, 1.5f}});
    // Bushes begin nearer the track than the trees, at 40 instead of 60, and end much sooner. They
    // are medium detail, while the trees keep the default.
    ScatterAlong(land, course, 40, 150,
                 {.props = {"bush", "flowering_bush", "flowering_bush", "boulder"},
                  .spacing = 44,
                  .patchiness = 0.5f,
                  .scale = {1, 1.7f},
                  .detail = Detail::medium});
    for (float side : kSides) land.Meadow(Verge(course, side, 78), 1.2f);
}

/// An earth ride through autumn trees, round a lake and through two fords.
void DressWood(Landscape& land, const CrossCourse& course) {
    land.timeOfDay = TimeOfDay::afternoon;
    land.sunBearing = 170;
    land.detailReach = 0.3f;
    land.lushGrass = Color::Hex(0x4a8a3c);
    land.dryGrass = Color::Hex(0xa39a44);
    land.paint().Lane(course.track, 38);
    // Three narrow dark lines along the ride. They must follow the lane, since they shade what it
    // has painted.
    for (float rut : {-9.f, 0.f, 9.f}) land.paint().Shade(Shifted(course.track, rut), 1.5f, -0.1f);
    RailIn(land, course, "rail_fence", "rope_line");
    BuildVenue(land, course);
    land.Place("cottage", {90, 250}, 250, kScenery);
    FillWaters(land, course);

    const auto ashore = [&](Vec2 at) { return land.terrain().HeightAt(at) > kWater + 2; };
    // ScatterAlong already refuses ground less than 0.8 above the water, and this condition
    // refuses ground more than 2 above it. Willows are left with the low strip between the two.
    ScatterAlong(
        land, course, 44, 300,
        {.props = {"willow"}, .spacing = 60, .scale = {1.1f, 1.5f}, .where = [&](Vec2 at) { return !ashore(at); }});
    const std::vector<Color> autumn{{1.3f, 0.95f, 0.5f}, {1.3f, 0.74f, 0.5f}, {1.08f, 0.62f, 0.6f}, kWhite};
    // Plants one strip in two passes: tinted oaks, then untinted pines and birches at 1.3 times
    // the spacing, so 55 becomes 71.5.
    const auto plant = [&](float near, float far, float spacing, Vec2 scale) {
        Scattering trees{.props = {"oak_golden"},
                         .spacing = spacing,
                         .clearance = 5,
                         .scale = scale,
                         .tints = autumn,
                         .where = ashore};
        ScatterAlong(land, course, near, far, trees);
        trees.props = {"pine", "pine", "birch"};
        trees.spacing *= 1.3f;
        trees.tints = {};
        ScatterAlong(land, course, near, far, trees);
    };
    plant(54, 100, 55, {0.95f, 1.3f});
    // The outer strip has fewer but larger trees than the inner one, which fills the background
    // with less to draw.
    plant(100, 190, 96, {1.3f, 1.7f});
    ScatterAlong(land, course, 38, 70,
                 {.props = {"bush", "bush", "boulder", "stump", "lupins", "lupins"},
                  .spacing = 24,
                  .clearance = 2,
                  .patchiness = 0.3f,
                  .scale = {1, 1.7f},
                  .detail = Detail::medium});
}

}  // namespace

// Only the exact name "Wood" picks DressWood. Any other name gets the downs, so a third kind of
// country needs its own case here.
void DressCrossCourse(Landscape& land, const CrossCourse& course) {
    (course.name == "Wood" ? DressWood : DressDowns)(land, course);
}

}  // namespace Kestrune
