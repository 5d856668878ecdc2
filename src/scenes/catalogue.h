#pragma once

namespace Kestrune {

inline constexpr const char* kFirstScene = "R7 Scene_Login";

/// Makes every scene of the game known by its name.
void RegisterScenes();

}  // namespace Kestrune
