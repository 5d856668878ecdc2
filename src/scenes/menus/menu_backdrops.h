#pragma once

#include "scenes/scenery/path.h"

/// The settings of the menus behind the office, composed like those of `scenes/scenery/backdrop.h`.
namespace Kestrune {

/// The garden before the office door.
void BuildOfficeBackdrop();

/// The farm's gate, and behind it a paddock with a round track.
void BuildGateBackdrop();
inline constexpr Vec2 kGatePaddock{-24, 84};
inline constexpr float kGatePaddockRadius = 27;

/// A sand ring among the tents of a horse fair.
void BuildFairBackdrop();
/// The blossoming paddock before the breeding barn.
void BuildBreedingBackdrop();
/// A feed station and a grooming rail, each for a horse that stands at the origin and looks along `horseYaw`.
void BuildFeedingBackdrop(float horseYaw);
void BuildGroomingBackdrop(float horseYaw);
/// An arena before a full grandstand.
void BuildGrandstandBackdrop();
/// The bank of a pond, in the evening.
void BuildPondBackdrop();
/// A round of sand on a mown lawn.
void BuildParadeBackdrop();

/// A cobbled aisle along x between two rows of stalls.
void BuildAisleBackdrop();
/// The middles of the stalls, from left to right for one who looks toward -z.
inline constexpr float kStallXs[] = {76, 60, 44, 28, 12, -12, -28, -44, -60, -76};

}  // namespace Kestrune
