#pragma once

namespace Kestrune {

struct Venue;

/// Builds an object for each event of the venue, which holds its two courses, switched off.
///
/// A course has "Waypoints" and its fences, "Fence01" onward. Each faces the way that it is jumped, and has a child
/// "TakeOff" in the middle of the chalk before it.
void AddCourses(const Venue& venue);

}  // namespace Kestrune
