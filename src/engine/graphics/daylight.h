#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Kestrune {

class Texture;

/// The light and air of a scene; it starts as a summer morning. Level ground in the sun shows its painted colour.
struct Daylight {
    float sunBearing = 140;  ///< The yaw at which one looks toward the sun.
    float sunElevation = 43;
    Color sunLight{1.0f, 0.925f, 0.76f};
    Color skyLight{0.61f, 0.665f, 0.77f};   ///< On what faces up in the shade.
    Color bounceLight{0.62f, 0.6f, 0.52f};  ///< On what faces down.

    Color zenith = Color::Hex(0x3f8be0);
    Color horizon = Color::Hex(0xcfe5f0);  ///< Also the colour of the haze.
    std::shared_ptr<Texture> skyPicture;   ///< In place of the summer clouds.
    float hazeStart = 90;
    float hazeDistance = 2200;  ///< Units of air that hide half of what lies behind them.

    Vec3 toSun() const { return Euler(-sunElevation, sunBearing, 0) * kForward; }
};

}  // namespace Kestrune
