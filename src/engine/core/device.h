#pragma once

#include <functional>
#include <string>

#include "engine/math/math.h"

/// What the game knows of the machine that it runs on. The platform fills it in.
namespace Kestrune {

/// Screen points are pixels from the lower left corner.
namespace Screen {

inline int width = 1280;
inline int height = 720;
inline float dpi = 200;

inline Vec2 size() {
    return {float(width), float(height)};
}

}  // namespace Screen

namespace Device {

inline int processorCount = 8;
inline std::string model = "Linux computer";
inline std::string operatingSystem = "Linux";

/// Frames a second that the main loop keeps to; 0 follows the display.
inline int targetFrameRate = 0;

/// Hands a web address to the system's browser.
inline std::function<void(const std::string& url)> OpenUrl = [](const std::string&) {};

}  // namespace Device
}  // namespace Kestrune
