#pragma once

#include "engine/scene/component.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse_ring.h"
#include "stable/menus/horse_card.h"

namespace Kestrune {

/// Pages through the catalogue's horses that the player does not own, the cheaper group first, and buys one.
class UIMgr_Buy : public Component {
public:
    Ref<Object> horseModel;
    HorseCard card;
    Ref<Text> txtCoins, txtGems, txtPriceCoins, txtPriceGems;

    void NextHorse() { Move(&HorseRing::Next); }
    void PriorHorse() { Move(&HorseRing::Prior); }
    /// To the first horse of the other group.
    void ChangeGroup() { Move(&HorseRing::NextList); }
    void BuyCurrentHorse();
    /// To the farm, by the scene's `UINav_StableHorses`.
    void BackToMenu();

    void OnBuyHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnBuyHorseError(const KestFab::PlayFabError& aError);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Move(void (HorseRing::*step)());
    void SetCurrentHorse();

    HorseRing _horses;
    bool _waittingServer = false;
};

}  // namespace Kestrune
