#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scenes/scenery/terrain.h"

namespace Kestrune {

/// A point on the ground and the way one faces there.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Quat rotation() const { return Euler(0, yaw, 0); }
    /// The point at `offset` (right, up, ahead) from here.
    Vec3 Offset(Vec3 offset) const { return position + rotation() * offset; }
};

/// Where a camera stands and what it looks at, clear of all scenery.
struct Viewpoint {
    Vec3 position;
    Vec3 target;
};

/// Somewhere a horse is led to.
struct ActionPlace {
    Spot horse;    ///< How the horse stands there.
    int waypoint;  ///< The one at the place.
    int approach;  ///< A waypoint a short walk away, to start from.
    Viewpoint view;
};

struct FarmJump {
    std::string prop;
    Spot spot;  ///< The obstacle's middle; it is jumped along the heading or against it. It is 4 high and 24 wide.
};

/// The plan of the farm. The yard lies round the origin on level ground at height 0, with the stable to its north
/// (+z) and the sun in the south-east.
struct FarmLayout {
    /// Worked out on first use.
    static const FarmLayout& Get();

    Terrain terrain;
    Path boundary;  ///< Nobody gets beyond it.

    // Buildings, by their middles, facing out of their doors.
    Spot stable, barn, breedingBarn, office, windmill;
    Spot feedStation, hitchRail, washStand, eventArch, trainingArch;
    std::vector<Spot> kennels;

    Spot playerStart;
    Spot previewHorse;         ///< On a small lawn, to be seen from the south with the stable behind.
    Spot showHorse;            ///< A second stand of that kind, before the barn.
    Spot showRider;            ///< And one before the office.
    std::vector<Spot> stalls;  ///< From left to right as seen from the yard; each faces out.
    std::vector<Spot> petSpots;
    std::vector<Spot> standingSpots;                      ///< Where idle horses stand, all within sight of the yard.
    Spot officeDoor, breedingDoor, stableDoor, barnDoor;  ///< A few steps outside, facing out.
    ActionPlace feeding, grooming, washing, events, training;

    /// The ways about the yard and the paddocks. Each link can be walked both ways without meeting anything.
    std::vector<Vec3> waypoints;
    std::vector<std::pair<int, int>> links;

    std::vector<Path> lanes;                      ///< The middle lines of all lanes, near and far.
    std::vector<std::vector<Vec3>> ridingRoutes;  ///< Clear loops along the lanes.
    std::vector<std::vector<Vec3>> strollRoutes;  ///< Short clear loops near the yard, for people and animals.
    std::vector<FarmJump> jumps;

    Vec2 pondCentre{330, 215};
    Vec2 pondRadii{105, 78};
    float pondLevel = -2;  ///< It is shallow enough to ride through.

private:
    FarmLayout();
    float HeightAt(Vec2 point) const;
    Spot At(Vec2 point, float yaw) const { return {terrain.At(point), yaw}; }
    Spot Before(const Spot& spot, Vec2 offset, float turn = 0) const;
    void PlaceYard();
    void LayLanes();
    void LayWaypoints();
    void PlaceActions();
    void PlaceJumps();
    int WaypointAt(Vec2 point);
    void Link(const Path& path);
};

}  // namespace Kestrune
