#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

/// Marks the waypoint by which rivals time a jump.
class WayPointSetup : public Component {
public:
    bool salto = true;   ///< There is a jump to make.
    bool duplo = false;  ///< It is a double obstacle, which rivals jump higher.
};

}  // namespace Kestrune
