#pragma once

#include "competitions/cross_country/world_horse_cross_event.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// Runs the cross-country scene.
class WorldHorseCrossMgr : public Component {
public:
    /// Set before the scene is loaded.
    static inline CrossEventPtr currentEvent;
};

}  // namespace Kestrune
