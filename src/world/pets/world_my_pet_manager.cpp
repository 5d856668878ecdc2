/*
 * Puts the owned pets into the world, picks the one that keeps the player company, and lets
 * happiness rise with time. World state changes and the choice of a menu option decide when pets
 * are created and destroyed; both routes go through CreatePets and DestroyPets, which keep the
 * list and the selection in step. Happiness is held by pet id in a static list, so it outlives the
 * pet objects and is found again when they are rebuilt.
 */
#include "world/pets/world_my_pet_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "world/manager/world_manager.h"
#include "world/pets/world_my_pet.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr float kHappyTickSeconds = 2;
constexpr float kSecondsPerPoint = 12;
constexpr float kHappiest = 100;

}  // namespace

// Also restarts the clock that Drift measures from, so a treat puts off the next rise.
void WorldMypetHappy::AddHappy(float aAmount) {
    happy = std::clamp(happy + aAmount, 0.f, kHappiest);
    lastTimeAdd = lastTimeChange = Time::time();
}

void WorldMypetHappy::Drift() {
    const float seconds = Time::time() - lastTimeChange;
    if (seconds <= kSecondsPerPoint) return;
    // After 30 seconds this adds 30 / 12 = 2.5 points; the fraction is kept, and the clock then
    // starts afresh.
    happy = std::min(happy + seconds / kSecondsPerPoint, kHappiest);
    lastTimeChange = Time::time();
}

void WorldMypetHappy::SetRandom() {
    happy = Random::Range(25.f, 75.f);
}

void WorldMyPetManager::OnEnable() {
    petRegs = myPetConfig.LoadPetRegs();
    WorldManager::onWorldStateChange.Add(this, &WorldMyPetManager::OnWorldStateChange);
    UICanvasManager::onOptionSelected.Add(this, &WorldMyPetManager::OnOptionSelected);
}

void WorldMyPetManager::OnDisable() {
    WorldManager::onWorldStateChange.Remove(this);
    UICanvasManager::onOptionSelected.Remove(this);
}

int WorldMyPetManager::selectTedPetId() const {
    return _selectedPet ? _selectedPet->id : -1;
}

int WorldMyPetManager::GetPetCount() const {
    return int(std::ranges::count_if(petRegs, &MyPetReg::hasPet));
}

// Appends to the list without clearing it, so callers come here with an empty one.
void WorldMyPetManager::CreatePets(bool aSelect) {
    for (const MyPetReg& reg : petRegs) {
        if (_myPets.size() >= myPetSpots.size()) return;
        // The spot follows from the number of pets already placed, not from the catalogue. If the
        // first and third entries are owned, they take spots 0 and 1, and a pet that could not be
        // built uses up none.
        const Object& spot = *myPetSpots[_myPets.size()];
        WorldMyPet* pet = reg.hasPet() ? myPetConfig.CreateMyPet(reg.id, spot.position(), spot.rotation()) : nullptr;
        if (!pet) continue;
        pet->SetKeepIdle(true, false);
        _myPets.push_back(pet);
        if (aSelect && !_selectedPet) _selectedPet = pet;
        // A record is made once for each id, so a rebuilt pet keeps its happiness. Appending to a
        // deque leaves the other records in place, and pointers from GetHappy stay good.
        if (!GetHappy(*pet)) _petHappyList.emplace_back(WorldMypetHappy{.id = reg.id}).SetRandom();
    }
}

void WorldMyPetManager::DestroyPets() {
    // The member list is emptied before the first object is destroyed, so it does not hold pets
    // that are on their way out.
    for (const WorldMyPet* pet : std::exchange(_myPets, {})) {
        if (pet) pet->object().Destroy();
    }
    _selectedPet = nullptr;
}

void WorldMyPetManager::SetWalkOrRandomToNoIdle(bool aRunStart) {
    if (_myPets.empty()) return;
    if (!_selectedPet) _selectedPet = _myPets[Random::Range(0, int(_myPets.size()))];
    _selectedPet->SetAnimVarBool("isSelected", false);
    _selectedPet->PlayAnimState("Base Layer.idle");
    _selectedPet->SetKeepIdle(false, aRunStart);
}

bool WorldMyPetManager::SelectNext() {
    return MoveSelection(1);
}

bool WorldMyPetManager::SelectPrior() {
    return MoveSelection(-1);
}

bool WorldMyPetManager::MoveSelection(int step) {
    if (_myPets.empty()) return false;
    if (!_selectedPet) {
        _selectedPet = _myPets.front();
        return false;
    }
    // With three pets, a step of 1 from index 2 gives 3, which wraps to 0. A step of -1 from index
    // 0 gives -1 and is refused below, before the remainder is taken.
    const auto index = std::ranges::find(_myPets, _selectedPet.get(), &Ref<WorldMyPet>::get) - _myPets.begin() + step;
    if (index < 0) return false;
    _selectedPet = _myPets[index % std::ssize(_myPets)];
    return true;
}

void WorldMyPetManager::SetPetAnimStateAndPos(WorldMyPet* aPet, Vec3 aPos, Quat aRot, std::string_view aState) {
    if (!aPet) return;
    aPet->PlayAnimState(aState);
    aPet->object().SetPosition(aPos).SetRotation(aRot);
}

// The pointer leads into petRegs, which OnEnable replaces, so it should not be kept beyond that.
const MyPetReg* WorldMyPetManager::GetPetReg(const WorldMyPet& aPet) const {
    const auto found = std::ranges::find(petRegs, aPet.id, &MyPetReg::id);
    return found == petRegs.end() ? nullptr : &*found;
}

WorldMypetHappy* WorldMyPetManager::GetHappy(const WorldMyPet& aPet) {
    const auto found = std::ranges::find(_petHappyList, aPet.id, &WorldMypetHappy::id);
    return found == _petHappyList.end() ? nullptr : &*found;
}

void WorldMyPetManager::AddHappy(const WorldMyPet& aPet, float aAmount) {
    if (WorldMypetHappy* record = GetHappy(aPet)) record->AddHappy(aAmount);
}

void WorldMyPetManager::OnWorldStateChange(EWorldState aState) {
    // Being told the same state again must not rebuild the pets or restart the companion.
    if (std::exchange(_currentState, aState) == aState) return;
    if (aState != EWorldState::world && aState != EWorldState::rider) return DestroyPets();

    // New pets find their target in their first frame.
    const bool spawned = !_myPets.empty();
    if (!spawned) CreatePets(false);
    SetWalkOrRandomToNoIdle(false);
    // The call above has filled an empty selection from the list by now, so there is a pet to ask.
    if (spawned) _selectedPet->CheckTarget();
}

void WorldMyPetManager::OnOptionSelected(const UICanvasOption& aCavnasOption) {
    DestroyPets();
    if (aCavnasOption.canvasOptionId == EUIOptionId::pets) CreatePets(true);
}

void WorldMyPetManager::Update() {
    // The countdown stands still while there are no pets, but Drift goes by the clock: after a
    // minute without pets, the next tick adds about 5 points.
    if (_myPets.empty() || (_timeUpdateHappy -= Time::deltaTime()) > 0) return;
    _timeUpdateHappy = kHappyTickSeconds;
    for (WorldMypetHappy& record : _petHappyList) record.Drift();
    onHappyUpdated.Raise();
}

}  // namespace Kestrune
