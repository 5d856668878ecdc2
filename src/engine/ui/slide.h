#pragma once

namespace Kestrune {

class RectTransform;

/// These glide one coordinate of a widget's anchored position to `target` in a second. A slide that is under way
/// gives way to the new one, and a missing widget is passed over.
void SlideX(RectTransform* widget, float target);
void SlideY(RectTransform* widget, float target, float delay = 0);

}  // namespace Kestrune
