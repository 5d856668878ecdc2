/*
 * Adds spheres and lines to a marker list for developers. A path point draws itself and finds its
 * place through its parent, while a course is drawn whole from the object that holds its
 * waypoints.
 */
#include "world/effects/gizmos.h"

#include "competitions/cross_country/course_markers.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
// Twice the intensity, so that a camera's path stands out among the other markers.
constexpr Color kBrightRed{2, 0, 0}, kBrightGreen{0, 2, 0};

}  // namespace

void PIGizmo::DrawMarkers(Markers& markers) const {
    constexpr float kRadius = 2, kFaint = 0.2f;
    const Color color = lookat ? kBrightRed : kBrightGreen;
    const Object* path = object().parent();
    // A point without a parent is never the first, so it is drawn faint and without a line.
    const bool first = path && path->children().front() == &object();
    markers.spheres.push_back({object().position(), kRadius, color.WithAlpha(first ? 1 : kFaint)});
    if (first && path->children().size() > 1) {
        markers.lines.push_back({object().position(), path->children()[1]->position(), color});
    }
}

void WayPointGizmo::DrawMarkers(Markers& markers) const {
    constexpr float kRadius = 3;
    const Object* previous = nullptr;
    for (const Object* waypoint : object().children()) {
        // The first waypoint has none before it, so four waypoints give three lines.
        if (previous) markers.lines.push_back({previous->position(), waypoint->position(), kBlue});
        const auto* marker = waypoint->Get<WorldHorseCrossWp>();
        // A waypoint without the component counts as one without a jump.
        markers.spheres.push_back({waypoint->position(), kRadius, marker && marker->salto ? kRed : kGreen});
        previous = waypoint;
    }
}

}  // namespace Kestrune
