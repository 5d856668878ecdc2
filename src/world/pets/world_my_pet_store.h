#pragma once

#include <vector>

#include "world/pets/world_my_pet_config.h"

namespace Kestrune {

class Button;
class Text;

/// Shows the pets that the player does not own, one at a time, and sells the one shown. A purchase leads to the farm.
class WorldMyPetStore : public Component {
public:
    WorldMyPetConfig worldPetConfig;
    Ref<Object> myPetSpot;
    Ref<Text> textName, textRace, textPrice;
    Ref<Button> btnNext, btnPrior, btnBuy, btnQuit;

    void Next() { Step(1); }
    void Prior() { Step(-1); }
    void Buy();

    void Start() override;

private:
    const MyPetReg* PetAt(int index) const;
    void LoadPetsToBuy();
    void Step(int direction);
    void CreateCurrentPet();
    void SetupUI();
    void onConfirmationDone(bool aConfirm);

    std::vector<MyPetReg> _petsToBuy;
    int _currentIdx = -1;
    Ref<WorldMyPet> _currentMyPet;
};

}  // namespace Kestrune
