#pragma once

#include <optional>

namespace Kestrune {

class Object;

enum class TimeOfDay { morning, noon, afternoon, evening, floodlitNight };

/// Gives the scene's main camera its sun, sky and haze, whether the camera is made before this call or after it.
/// Without a bearing the sun stands in the south-east, so views toward the north-west (-x, +z) are lit from behind the
/// viewer. Under a `parent`, the light comes back whenever that is shown again.
void SetDaylight(TimeOfDay time, std::optional<float> sunBearing = {}, Object* parent = nullptr);

}  // namespace Kestrune
