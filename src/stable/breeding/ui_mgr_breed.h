#pragma once

#include "engine/scene/component.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "stable/breeding/breeding_rules.h"
#include "stable/menus/horse_card.h"

namespace Kestrune {

class InputField;

/// The breeding screen: the player picks a mare and a stallion, names the foal and pays.
class UIMgr_Breed : public Component {
public:
    Ref<Object> mareModel, stallionModel;
    Ref<Text> txtCoins, txtGem;
    HorseCard card_Mare, card_Stallion;
    Ref<Text> txtGroup_Mare, txtGroup_Stallion;
    Ref<Text> txtCoinsPrice, txtGemsPrice;
    Ref<InputField> txtNameCalf;

    void NextMare() { Move(_mares, &HorseRing::Next); }
    void PriorMare() { Move(_mares, &HorseRing::Prior); }
    void NextStallion() { Move(_stallions, &HorseRing::Next); }
    void PriorStallion() { Move(_stallions, &HorseRing::Prior); }
    void ChangeListMare();
    void ChangeListStallion();
    void BreedHorse();
    /// To the farm, at once.
    void Back();
    /// Redraws the screen, and then dresses a model as any horse.
    void SetupHorse(Object* aModel, Horse* aHorse);

    void OnBreedReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnBreedError(const KestFab::PlayFabError& aError);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Move(HorseRing& side, void (HorseRing::*step)());
    void RefreshInfos();

    HorseRing _mares, _stallions;
    BreedingPrice _price;
    bool _waittingServer = false;
};

}  // namespace Kestrune
