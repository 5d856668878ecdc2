#pragma once

namespace Kestrune {

/// A horse that canters round a ring of the small effects, with a button for each follow camera. `--markers` shows
/// its course.
void BuildEffectsRing();

}  // namespace Kestrune
