#pragma once

#include "scenes/scenery/landscape.h"

/// Ready-made settings for menus. In each, the ground is level at 0 and clear for 25 units round the origin, and the
/// view is composed for a camera some 20 to 35 units toward -z that looks toward +z. None makes a camera.
namespace Kestrune {

/// Meadows, woods and the windmill round whatever `furnish` paints and places within 130 units of the origin.
/// `relief` is added to the height of the ground.
LandscapeObjects BuildBackdrop(TimeOfDay timeOfDay, const std::function<void(Landscape&)>& furnish,
                               const Terrain::HeightFunction& relief = {});

/// A cobbled yard before the stable and the barn, with meadows and the windmill behind.
LandscapeObjects BuildYardBackdrop(TimeOfDay timeOfDay = TimeOfDay::morning);
/// A flowering paddock with a white fence and blossoming trees.
LandscapeObjects BuildMeadowBackdrop(TimeOfDay timeOfDay = TimeOfDay::morning);
/// The aisle inside the stable, before a row of stalls. Here the clear ground reaches only 6 units toward +z.
Object& BuildStableBackdrop();

}  // namespace Kestrune
