#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

/// A prompt in the world that opens a small menu.
class WorldMenuPoint : public Component {
public:
    float yOffset = 0.2f;  ///< How far over the point its prompt button sits.

    void ShowMenu();
    void Close(bool aSetCurrentMenu, bool aCheckHorse);
};

}  // namespace Kestrune
