#pragma once

namespace Kestrune {

/// Scenes for looking at the cast. "gallery" has all of it on the move; "gallery_coats", "gallery_tack",
/// "gallery_foal", "gallery_care", "gallery_riders", "gallery_dogs", "gallery_crowd" and a "gallery_" for each gait and
/// the jump are the sheets in `docs/images`.
void RegisterGalleries();

}  // namespace Kestrune
