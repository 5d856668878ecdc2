/*
 * Turns a course's JSON into the fences to build and the waypoints to ride. The constructor walks
 * the corners leg by leg, laying points at near-even gaps past each fence and on to the end of the
 * leg, and closes with a circle from the last corner. A waypoint names its fence by index, so
 * `fences` must keep its order once the route is laid.
 */
#include "scenes/jumping/course_plan.h"

#include <algorithm>

#include "engine/core/json.h"

namespace Kestrune {
namespace {

constexpr float kWaypointGap = 12;
constexpr float kDoubleLength = 70;
/// A rival takes off some 40 units before the waypoint that it times a jump by, so that lies beyond the fence.
constexpr float kTimingMarkBeyond = 21;
constexpr float kCircleRadius = 70;
constexpr int kCircleLaps = 3, kCircleSteps = 36;

Path ReadPoints(const Json& list) {
    Path points;
    for (const Json& point : list.items()) points.emplace_back(point[0].AsFloat(), point[1].AsFloat());
    return points;
}

/// Laps that leave `from` along `yaw` and bend toward the middle of the ring.
void AddClosingCircle(std::vector<CoursePlan::Waypoint>& route, Vec2 from, float yaw) {
    const float side = DeltaAngle(yaw, YawOf(-from)) > 0 ? 1 : -1;
    const Vec2 centre = Beside(from, yaw, {side * kCircleRadius, 0});
    for (int step = 0; step < kCircleLaps * kCircleSteps; ++step) {
        // Step 0 falls on `from` itself, as the centre lies a radius to the side of it. Ten
        // degrees a step is about 12.2 units along the circle, close to the gap on the straights.
        route.push_back({centre + Heading(yaw + side * (360.f * float(step) / kCircleSteps - 90)) * kCircleRadius});
    }
}

}  // namespace

CoursePlan::CoursePlan(const Json& json) : beds(ReadPoints(json["beds"])) {
    const Path corners = ReadPoints(json["corners"]);
    float yaw = 0;
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec2 from = corners[leg], span = corners[leg + 1] - from;
        yaw = YawOf(span);
        float laid = 0;
        const auto layUpTo = [&](float distance) {
            // From 0 to 100 makes 8 steps of 12.5, of which the 7 points between are laid here.
            // The end is left out, since the caller, the next leg or the circle adds it.
            const int steps = std::max(int(std::round((distance - laid) / kWaypointGap)), 1);
            for (int step = 1; step < steps; ++step) {
                route.push_back({from + Heading(yaw) * Lerp(laid, distance, float(step) / float(steps))});
            }
            laid = distance;
        };
        const auto addFence = [&](float distance, bool spread, bool inDouble) {
            layUpTo(distance + kTimingMarkBeyond);
            // The size before the push is the index of the fence that comes next.
            route.push_back({from + Heading(yaw) * laid, int(fences.size())});
            fences.push_back({from + Heading(yaw) * distance, yaw, spread, inDouble});
        };

        route.push_back({from});
        for (const Json& fence : json["fences"].items()) {
            // The list is read again for each leg, so fences are numbered by leg first. Within a
            // leg they must be listed by growing distance, because `laid` moves on with each.
            if (fence[0].AsInt() != int(leg)) continue;
            const std::string kind = fence[2].AsString();
            addFence(fence[1].AsFloat(), kind == "spread", kind == "double");
            if (kind == "double") addFence(fence[1].AsFloat() + kDoubleLength, false, true);
        }
        layUpTo(Length(span));
    }
    AddClosingCircle(route, corners.back(), yaw);
}

}  // namespace Kestrune
