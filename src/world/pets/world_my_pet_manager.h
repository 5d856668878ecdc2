#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

/// Keeps the player's pets on the farm.
class WorldMyPetManager : public Component {
public:
    int GetPetCount();
};

}  // namespace Kestrune
