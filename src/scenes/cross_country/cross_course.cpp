/*
 * Turns the JSON layout of a course into evenly spaced markers, a railed track and a height for
 * any point of ground. The constructor lays the markers first, since the finish, the sprint and
 * the obstacles are all found through them. `MakeTerrain` then samples `Height`, which starts from
 * the natural ground with its hills and waters, and levels it where obstacles, the sprint marker,
 * the start and the finish stand.
 */
#include "scenes/cross_country/cross_course.h"

#include "engine/core/json.h"

namespace Kestrune {
namespace {

constexpr float kMarkerSpacing = 45;
constexpr int kMarkersBeyondFinish = 2;
constexpr float kPenLength = 75, kRunOutLength = 480;
constexpr float kSurroundings = 230;  // of ground beyond the track
constexpr float kCellSize = 24;
constexpr float kBankHeight = 1.5f, kShoreWidth = 26, kValleyWidth = 190;
constexpr float kLevelReach = 55, kLevelFade = 150;

Vec2 PointOf(const Json& pair) {
    return {pair[std::size_t{0}].AsFloat(), pair[1].AsFloat()};
}

}  // namespace

CrossCourse::CrossCourse(const Json& data)
    : name(data["name"].AsString()),
      _level(data["ground"]["level"].AsFloat()),
      _roll(data["ground"]["roll"].AsFloat()),
      _seed(data["ground"]["seed"].AsInt()) {
    Path corners;
    for (const Json& point : data["line"].items()) corners.push_back(PointOf(point));
    const Path line = Evenly(Curved(corners), kMarkerSpacing), right = Shifted(line, 1);
    // `right` lies a unit to the side of the line, so the direction towards it, less 90 degrees,
    // is the way the track runs.
    for (std::size_t i = 0; i < line.size(); ++i) markers.push_back({line[i], YawOf(right[i] - line[i]) - 90});
    // Must be set before the loop below, because `finish()` looks it up. The extra markers then
    // lie 45 and 90 units past the finish.
    finishMarker = markers.size() - 1;
    for (int i = 1; i <= kMarkersBeyondFinish; ++i) {
        markers.push_back({finish().Beside(0, float(i) * kMarkerSpacing), finish().yaw});
    }

    // Starts again from the corners and adds a point 75 before the start and one 480 past the
    // finish. Respacing comes last, so that these long ends are divided too, every 22.5 units.
    track = Curved(corners);
    track.insert(track.begin(), start().Beside(0, -kPenLength));
    track.push_back(finish().Beside(0, kRunOutLength));
    track = Evenly(track, kMarkerSpacing / 2);

    // Snaps a distance to the nearest marker: 460 / 45 is 10.2, so marker 10. The result is
    // unsigned, so "sprint" must not exceed the length of the course.
    const auto markersIn = [](const Json& units) { return std::size_t(std::round(units.AsFloat() / kMarkerSpacing)); };
    sprintMarker = finishMarker - markersIn(data["sprint"]);
    for (const Json& obstacle : data["obstacles"].items()) {
        obstacles.push_back({markersIn(obstacle["at"]), obstacle["prop"].AsString()});
    }
    for (const Json& hill : data["hills"].items()) {
        _hills.push_back({PointOf(hill["at"]), hill["radius"].AsFloat(), hill["height"].AsFloat()});
    }
    for (const Json& water : data["waters"].items()) {
        waters.push_back({PointOf(water["at"]), PointOf(water["radii"]), water["depth"].AsFloat()});
    }
}

float CrossCourse::NaturalHeight(Vec2 point) const {
    float height = _level + _roll * Noise(point, 620, _seed);
    // The edges are given in reverse: a hill has its full height at its centre and none from its
    // radius outwards.
    for (const Hill& hill : _hills) height += hill.height * SmoothStep(hill.radius, 0, Length(point - hill.at));

    float bed = kInfinity;
    for (const Water& water : waters) {
        const Vec2 away = point - water.at;
        // The distance from the centre to the ellipse's edge in this direction. With radii {100,
        // 50}, a point 80 away along y has a radius of 50 and is about 30 ashore, before the noise
        // roughens the shoreline. The very centre has no direction, so it counts as infinitely far
        // in.
        const float radius = Length(Normalized(away / water.radii) * water.radii);
        const float ashore = away == Vec2() ? -kInfinity : Length(away) - radius + 14 * Noise(point, 170, _seed);
        const float bank = kWaterLevel + kBankHeight;
        // Land sinks towards the bank, 1.5 above the water, over the last 190 units before the
        // shore.
        height = Lerp(bank, height, SmoothStep(0, kValleyWidth, ashore));
        if (ashore < 0) bed = std::min(bed, Lerp(bank, kWaterLevel - water.depth, SmoothStep(0, -kShoreWidth, ashore)));
    }
    return std::min(height, bed);
}

float CrossCourse::Height(Vec2 point) const {
    float height = NaturalHeight(point);
    // What spans the track stands on ground that is level from rail to rail.
    const auto levelAcross = [&](const Station& station) {
        const float share = SmoothStep(kLevelFade, kLevelReach, Length(point - station.at));
        if (share == 0) return;
        // Keeps the distance along the track and drops the one across it, so points side by side
        // take the height of the middle line.
        const Vec2 abreast = station.Beside(0, glm::dot(point - station.at, Heading(station.yaw)));
        height = Lerp(height, NaturalHeight(abreast), share);
    };
    for (const Obstacle& obstacle : obstacles) levelAcross(markers[obstacle.marker]);
    levelAcross(markers[sprintMarker]);
    // The grid and the stands want it level both ways.
    for (const Station* end : {&start(), &finish()}) {
        // Doubled distances: fully level within 110 units and fading out at 300. This comes after
        // the obstacles, so it overrides them near either end.
        const float share = SmoothStep(2 * kLevelFade, 2 * kLevelReach, Length(point - end->at));
        if (share > 0) height = Lerp(height, NaturalHeight(end->at), share);
    }
    return height;
}

Terrain CrossCourse::MakeTerrain() const {
    return Terrain(
        BoundsOf(track, kSurroundings), [this](Vec2 point) { return Height(point); }, kCellSize);
}

}  // namespace Kestrune
