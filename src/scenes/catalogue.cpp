#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/kit/sampler.h"

namespace Kestrune {

void RegisterScenes() {
    // Start-up.

    // The farm.

    // Stable management.

    // Show-jumping.

    // Cross-country.

    // For designers and developers, through `--scene`.
    Scene::Register("widgets", BuildKitSampler);
}

}  // namespace Kestrune
