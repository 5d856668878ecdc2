/*
 * Builds catalogue pets as scene objects and keeps the record of which ones the player owns.
 * CreateMyPet makes a root from the shared prefab, hangs the model below it, has GroupPetLevels
 * sort the model's renderers by detail, and then hands animator and model to the WorldMyPet.
 * Ownership lives in Prefs under a key made from the id, so copies of a MyPetReg agree about it.
 */
#include "world/pets/world_my_pet_config.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/graphics/lod_group.h"
#include "engine/storage/prefs.h"
#include "world/pets/world_my_pet.h"

namespace Kestrune {
namespace {

constexpr std::size_t kMostLevels = 3;
constexpr float kLastLevelHeight = 0.05f;

// The name is lowered but `part` is not, so `part` has to be given in lower case.
bool IsNamed(const Renderer& renderer, std::string_view part) {
    return Strings::Contains(Strings::Lower(renderer.object().name), part);
}

}  // namespace

// The key's presence is what counts; its value is not read.
bool MyPetReg::hasPet() const {
    return Prefs::HasKey(petKey());
}

void MyPetReg::SetHasPet() const {
    Prefs::SetInt(petKey(), 1);
    Prefs::Save();
}

WorldMyPet* WorldMyPetConfig::CreateMyPet(int aId, Vec3 aPos, Quat aRot) const {
    const auto entry = std::ranges::find(petConfigs, aId, &PetConfig::id);
    return entry == petConfigs.end() ? nullptr : CreateMyPet(*entry, aPos, aRot);
}

WorldMyPet* WorldMyPetConfig::CreateMyPet(const PetConfig& aPetConfig, Vec3 aPos, Quat aRot) const {
    if (!worldMyPetRootPrefab || !aPetConfig.objetoFBX) return nullptr;
    Object& root = Object::Instantiate("Pet_" + std::to_string(aPetConfig.id), worldMyPetRootPrefab);
    Object& model = Object::Instantiate("dog_mk8", aPetConfig.objetoFBX, &root);
    auto* pet = root.Get<WorldMyPet>();
    // The model hangs below the root, so destroying the root on failure takes the model with it.
    if (!pet || !GroupPetLevels(model, std::array{percentLoad0, percentLoad1, percentLoad2})) {
        root.Destroy();
        return nullptr;
    }
    auto& animator = model.GetOrAdd<Animator>();
    animator.SetController(controller);
    pet->SetAnimaorAndModel(&animator, &model);
    pet->id = aPetConfig.id;
    root.SetPosition(aPos).SetRotation(aRot).SetLocalScale(aPetConfig.scale);
    return pet;
}

bool GroupPetLevels(Object& model, std::span<const float, 3> heights) {
    const std::vector<SkinnedRenderer*> renderers = model.GetAllInChildren<SkinnedRenderer>();
    if (renderers.empty()) return false;
    std::vector<LodGroup::Level> levels(std::min(renderers.size(), kMostLevels));

    // Counts the renderers placed by name. With a single renderer named "body_001" there is one
    // level, level 1 lies outside it, and the count stays 0.
    std::size_t named = 0;
    for (Renderer* renderer : renderers) {
        const std::size_t level = IsNamed(*renderer, "001") ? 1 : IsNamed(*renderer, "002") ? 2 : 0;
        if (IsNamed(*renderer, "sphere") || level >= levels.size()) continue;
        levels[level] = {heights[level], {renderer}};
        ++named;
    }
    // Where the names do not account for the levels, the order does.
    for (std::size_t j = 0; named != levels.size() && j < levels.size(); ++j) {
        if (IsNamed(*renderers[j], "sphere")) continue;
        // Overwrites what the names had set. Three levels get the heights 1, 0.5 and 0.05; a lone
        // one gets 0.05 at once, being the last.
        levels[j] = {j + 1 == levels.size() ? kLastLevelHeight : 1 / float(j + 1), {renderers[j]}};
    }
    model.GetOrAdd<LodGroup>().SetLevels(std::move(levels));
    return true;
}

std::vector<MyPetReg> WorldMyPetConfig::LoadPetRegs() const {
    std::vector<MyPetReg> regs;
    for (const PetConfig& entry : petConfigs) regs.push_back({entry.id, entry});
    return regs;
}

}  // namespace Kestrune
