#include "scenes/catalogue.h"

#include "engine/scene/scene.h"

namespace Kestrune {

void RegisterScenes() {
    // Start-up.

    // The farm.

    // Stable management.

    // Show-jumping.

    // Cross-country.

    // For designers and developers, through `--scene`.
}

}  // namespace Kestrune
