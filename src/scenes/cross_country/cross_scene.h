#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

class CrossUIResult;
class WorldHorseCrossMgr;

/// "Scn_Cross". It plays `WorldHorseCrossMgr::currentEvent`.
void BuildCrossScene();

// Its screens, each of which wires its widgets to the manager.

/// The riding controls, the gauges, the minimap, the count-down and the instructions.
void AddCrossHud(Canvas& canvas, WorldHorseCrossMgr& race);
void AddCrossResults(Canvas& canvas, CrossUIResult& results);
void AddCrossBrackets(Canvas& canvas, WorldHorseCrossMgr& race, int bonus);

}  // namespace Kestrune
