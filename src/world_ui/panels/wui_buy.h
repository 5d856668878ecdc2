#pragma once

#include "engine/scene/object.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse_ring.h"
#include "world_ui/panels/horse_sheet.h"

namespace Kestrune {

struct UICanvasOption;

/// Pages through the catalogue horses that the player does not own, the cheaper group first, and sells the one shown.
class WUI_Buy : public Component, public HorseSheet {
public:
    Ref<Object> horseModel;
    Ref<Text> txtName, textGender;
    Ref<Text> txtCoins, txtGems, txtPriceCoins, txtPriceGems;
    Ref<Text> textStamina, textFocus, textPower, textGenetics;

    void NextHorse();
    void PriorHorse();
    /// To the first horse of the other group.
    void ChangeGroup();
    static HorseRing::List GetHorseList(const HorseRing::List& aLista) { return NotOwned(aLista); }
    void BuyCurrentHorse();
    void BackToMenu();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOptionSelected(const UICanvasOption& aCavnasOption);
    void MyStart();
    void SetCurrentHorse();
    void onConfirmationDone(bool aConfirm);
    void OnBuyHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnBuyHorseError(const KestFab::PlayFabError& aError);
    void ApplyPurchase();

    HorseRing _horses;
    HorsePtr _currentHorse;
    bool _waittingServer = false;  ///< The question is open.
    bool _started = false;
};

}  // namespace Kestrune
