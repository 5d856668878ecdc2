#pragma once

#include <string>
#include <vector>

#include "scenes/scenery/terrain.h"

namespace Kestrune {

class Json;

/// The layout of one cross-country course, from `data/cross_country.json`.
///
/// There, "line" is the points that it winds through from start to finish, an obstacle's "at" counts units from the
/// start and "sprint" counts back from the finish. Each hill and water is pressed into gently rolling ground.
struct CrossCourse {
    static constexpr float kHalfWidth = 34;  ///< From the middle to the rails.
    static constexpr float kWaterLevel = 0;  ///< Dry ground lies above it.

    /// A place on the track.
    struct Station {
        Vec2 at;
        float yaw = 0;

        /// `right` of the middle, and `ahead`.
        Vec2 Beside(float right, float ahead = 0) const { return Kestrune::Beside(at, yaw, {right, ahead}); }
    };
    struct Obstacle {
        std::size_t marker;
        std::string prop;
    };
    struct Hill {
        Vec2 at;
        float radius, height;
    };
    struct Water {
        Vec2 at, radii;
        float depth;
    };

    explicit CrossCourse(const Json& data);

    const Station& start() const { return markers.front(); }
    const Station& finish() const { return markers[finishMarker]; }
    Terrain MakeTerrain() const;

    std::string name;
    std::vector<Station> markers;  ///< Evenly spaced, from the start to a little beyond the finish.
    std::size_t sprintMarker = 0;
    std::size_t finishMarker = 0;
    Path track;  ///< The middle of all that is railed in: the start pen, the course and the run-out.
    std::vector<Obstacle> obstacles;
    std::vector<Water> waters;

private:
    float NaturalHeight(Vec2 point) const;
    float Height(Vec2 point) const;

    float _level, _roll;
    int _seed;
    std::vector<Hill> _hills;
};

}  // namespace Kestrune
