#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "world/manager/world_state.h"
#include "world/pets/world_my_pet_config.h"

namespace Kestrune {

class Camera;
struct UICanvasOption;

/// How happy one pet is, from 0 to 100. It is not saved.
struct WorldMypetHappy {
    void AddHappy(float aAmount);
    /// A point for every 12 seconds since the last change, once that is more than 12 seconds ago.
    void Drift();
    void SetRandom();

    int id = 0;
    float happy = 0;
    float lastTimeAdd = 0;
    float lastTimeChange = 0;
};

/// Keeps the player's pets on the farm: all at their spots while the pets panel is open, and one of them at the
/// player's side on foot and on horseback.
class WorldMyPetManager : public Component {
public:
    /// Raised every 2 seconds while there are pets about.
    static inline Event<> onHappyUpdated;

    std::vector<Ref<Object>> myPetSpots;  ///< A pet without one stays away.
    WorldMyPetConfig myPetConfig;
    Ref<Camera> camera;

    Camera* GetCamera() const { return camera; }
    const std::vector<Ref<WorldMyPet>>& myPets() const { return _myPets; }
    /// The companion, or the one that the pets panel acts on.
    WorldMyPet* selectedPet() const { return _selectedPet; }
    /// -1 for none.
    int selectTedPetId() const;
    /// The number owned.
    int GetPetCount() const;

    /// With `aSelect` the first is selected.
    void CreatePets(bool aSelect);
    void DestroyPets();
    /// Makes the selected pet the companion, or any when none is selected.
    void SetWalkOrRandomToNoIdle(bool aRunStart);
    /// Each gives whether the selection moved from one pet to another. Only the first wraps round.
    bool SelectNext();
    bool SelectPrior();
    static void SetPetAnimStateAndPos(WorldMyPet* aPet, Vec3 aPos, Quat aRot, std::string_view aState);

    const MyPetReg* GetPetReg(const WorldMyPet& aPet) const;
    static WorldMypetHappy* GetHappy(const WorldMyPet& aPet);
    static void AddHappy(const WorldMyPet& aPet, float aAmount);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnWorldStateChange(EWorldState aState);
    void OnOptionSelected(const UICanvasOption& aCavnasOption);
    bool MoveSelection(int step);

    static inline std::deque<WorldMypetHappy> _petHappyList;  ///< Lasts the whole run.

    std::vector<MyPetReg> petRegs;
    std::vector<Ref<WorldMyPet>> _myPets;
    Ref<WorldMyPet> _selectedPet;
    EWorldState _currentState = EWorldState::none;
    float _timeUpdateHappy = 2;
};

}  // namespace Kestrune
