#pragma once

#include <string>
#include <vector>

namespace Kestrune::Testing {

/// What is wrong with the screen as it is now, a line each: a text that spills, lacks a glyph, is under 20 units or
/// is cut by the screen's edge; a control under 56 units, partly off the screen, or overlapping another.
/// Call it when nothing is sliding.
std::vector<std::string> ScreenFaults();

/// Fails the test for any fault at 1280x720, 1024x768 or 2400x1080. `what` names the screen in the message.
void ExpectTidyScreen(const std::string& what = {});

}  // namespace Kestrune::Testing
