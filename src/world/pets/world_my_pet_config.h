#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

namespace Kestrune {

class WorldMyPet;

struct PetConfig {
    int id = 0;  ///< From 1.
    std::string defaultName;
    std::string race;
    int price = 0;       ///< Coins.
    Template objetoFBX;  ///< The model, of skinned meshes.
    Vec3 scale{1};
};

/// Whether the player owns one pet of the catalogue. A pet is never given up.
struct MyPetReg {
    std::string petKey() const { return "mypet_" + std::to_string(id); }
    bool hasPet() const;
    /// Saves at once.
    void SetHasPet() const;

    int id = 0;
    PetConfig petConfig;
};

/// The catalogue of pets, and how one is built.
struct WorldMyPetConfig {
    /// Each gives null, and leaves nothing behind, when there is no such pet or it cannot be built.
    WorldMyPet* CreateMyPet(int aId, Vec3 aPos, Quat aRot) const;
    WorldMyPet* CreateMyPet(const PetConfig& aPetConfig, Vec3 aPos, Quat aRot) const;
    std::vector<MyPetReg> LoadPetRegs() const;

    std::vector<PetConfig> petConfigs;  ///< In the order in which they are shown.
    Template worldMyPetRootPrefab;      ///< Adds a `WorldMyPet` and a character controller.
    AnimatorControllerPtr controller;
    /// The screen heights down to which a model's renderers are drawn: the plain one, and those named with "001" and
    /// "002".
    float percentLoad0 = 1, percentLoad1 = 0.7f, percentLoad2 = 0.3f;
};

/// Makes the skinned renderers under `model` its levels of detail, at most three: the plainly named one drawn down to
/// the screen height `heights[0]`, those named with "001" and "002" down to `heights[1]` and `heights[2]`. One named
/// with "sphere" is never a level by its name. Where the names do not account for the levels, the order does, with the
/// heights 1, 1/2 and so on, and 0.05 for the last. False when there is no skinned renderer.
bool GroupPetLevels(Object& model, std::span<const float, 3> heights);

}  // namespace Kestrune
