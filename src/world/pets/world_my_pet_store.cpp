/*
 * Runs the shop as a walk along the list of pets not yet owned. Start binds the buttons, fills the
 * list and steps to its first entry; each step replaces the pet on display and refreshes the texts
 * and arrow buttons. Buying goes through a price check and a question, and only a confirmed answer
 * records the pet, takes the coins and loads the farm.
 */
#include "world/pets/world_my_pet_store.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "player_data/messages/shortfall.h"
#include "player_data/sound/fsounds.h"
#include "world/manager/world_util.h"
#include "world/pets/world_my_pet.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

constexpr const char* kFarm = "Scena111";

void Click() {
    FSounds::instance().PlaySound(ESoundType::click);
}

}  // namespace

void WorldMyPetStore::Start() {
    // The handlers call Click themselves, so that a step past either end of the list stays silent.
    constexpr auto kOwnSound = ESoundClipType::none;
    BindButton(btnNext, *this, kOwnSound, [this] { Next(); });
    BindButton(btnPrior, *this, kOwnSound, [this] { Prior(); });
    BindButton(btnBuy, *this, kOwnSound, [this] { Buy(); });
    BindButton(btnQuit, *this, kOwnSound, [] {
        Click();
        Scene::Load(kFarm);
    });
    LoadPetsToBuy();
    // The index starts at -1, so this step shows entry 0. With nothing left to buy it stays at -1,
    // which PetAt answers with null.
    Next();
}

void WorldMyPetStore::LoadPetsToBuy() {
    _petsToBuy = worldPetConfig.LoadPetRegs();
    std::erase_if(_petsToBuy, [](const MyPetReg& reg) { return reg.hasPet(); });
}

// Null on either side of the list is what stops Step at the ends and tells SetupUI which arrows to
// disable.
const MyPetReg* WorldMyPetStore::PetAt(int index) const {
    return index >= 0 && index < std::ssize(_petsToBuy) ? &_petsToBuy[index] : nullptr;
}

void WorldMyPetStore::Step(int direction) {
    if (!PetAt(_currentIdx + direction)) return;
    Click();
    _currentIdx += direction;
    CreateCurrentPet();
}

// Needs a valid _currentIdx, since PetAt's result is used unchecked here and in SetupUI; Step
// makes sure of it.
void WorldMyPetStore::CreateCurrentPet() {
    if (!myPetSpot) return;
    if (_currentMyPet) _currentMyPet->object().Destroy();
    _currentMyPet = worldPetConfig.CreateMyPet(PetAt(_currentIdx)->id, myPetSpot->position(), myPetSpot->rotation());
    if (_currentMyPet) _currentMyPet->SetKeepIdle(true, false);
    SetupUI();
}

void WorldMyPetStore::SetupUI() {
    const PetConfig& pet = PetAt(_currentIdx)->petConfig;
    WUI_Util::SetText(textName, pet.defaultName);
    WUI_Util::SetText(textRace, pet.race);
    WUI_Util::SetText(textPrice, fmt::format("$ {}", pet.price));
    if (btnPrior) btnPrior->interactable = PetAt(_currentIdx - 1) != nullptr;
    if (btnNext) btnNext->interactable = PetAt(_currentIdx + 1) != nullptr;
}

void WorldMyPetStore::Buy() {
    if (!myPetSpot || !PetAt(_currentIdx)) return;
    Click();
    const PetConfig& pet = PetAt(_currentIdx)->petConfig;
    // A message from Shortfall ends the purchase before the question is put.
    if (const Message* refusal = Shortfall(pet.price, 0)) return WorldUtil::Tell((*refusal)());
    UIMsgManager::instance->Ask(fmt::format("Buy {} for {} coins ?", pet.defaultName, pet.price), this,
                                [this](bool confirmed) { onConfirmationDone(confirmed); });
}

void WorldMyPetStore::onConfirmationDone(bool aConfirm) {
    if (!aConfirm) return;
    const MyPetReg& bought = *PetAt(_currentIdx);
    // Ownership and coins are both stored before the scene changes, because hasPet reads Prefs and
    // the next scene can only see what is there by then.
    bought.SetHasPet();
    ProfileData& profile = ProfileData::instance();
    profile.coins -= bought.petConfig.price;
    profile.SaveLocal(false);
    Scene::Load(kFarm);
}

}  // namespace Kestrune
