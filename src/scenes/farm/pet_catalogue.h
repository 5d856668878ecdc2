#pragma once

#include "world/pets/world_my_pet_config.h"

namespace Kestrune {

/// The pets of `assets/data/pets.json`, with their breeds named in the player's language.
WorldMyPetConfig LoadPetCatalogue();

/// Builds "R7 Scene_Pet".
void BuildPetStoreScene();

}  // namespace Kestrune
