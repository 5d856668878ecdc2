#pragma once

#include <vector>

#include "engine/math/math.h"

/// Lines and outlines on the map. A `Vec2` here is (x, z), and a yaw of 0 looks toward +z.
namespace Kestrune {

using Path = std::vector<Vec2>;

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}
Vec2 Heading(float yaw);
float YawOf(Vec2 direction);
/// The point `offset` (to the right, ahead) of something that stands at `origin` and looks along `yaw`.
Vec2 Beside(Vec2 origin, float yaw, Vec2 offset);

/// A smooth line through `points`, in steps of about `step`. It is a loop when the last point is the first.
Path Curved(const Path& points, float step = 12);
/// The line that runs `distance` to the right of `path`.
Path Shifted(const Path& path, float distance);
/// `path` cut into equal steps as near to `step` as will fit.
Path Evenly(const Path& path, float step);
float LengthOf(const Path& path);

/// Outlines are clockwise and end on their first point.
Path Oval(Vec2 centre, Vec2 radii, int sides = 24);
Path Box(Vec2 centre, Vec2 size, float yaw = 0);

bool Encloses(const Path& outline, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b);
float DistanceTo(const Path& path, Vec2 point);
Rect BoundsOf(const Path& path, float margin = 0);

/// Smooth noise in -1..1 whose humps are about `wavelength` apart.
float Noise(Vec2 point, float wavelength, int seed = 0);

}  // namespace Kestrune
