#pragma once

namespace Kestrune {

/// A meadow in which every part of the engine can be seen at work: a figure to walk over sloped ground, a trigger
/// that slides a panel in, text in both languages, and buttons.
void BuildPlayground();

}  // namespace Kestrune
