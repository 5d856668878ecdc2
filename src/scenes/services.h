#pragma once

namespace Kestrune {

/// Makes what lives for the whole run: the operator's settings, the language, both sound players, the menus' message
/// box and the display settings. Called once, when the preferences are open and before the first scene; scenes place
/// none of these, so nothing piles up.
void StartServices();

}  // namespace Kestrune
