#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse.h"
#include "world_ui/panels/horse_sheet.h"
#include "world_ui/panels/stable_records.h"

namespace Kestrune {

struct UICanvasOption;

/// Lines the player's horses up in the stalls and shows one at a time, to be equipped, cared for or sold. With more
/// horses than stalls, the stalls are filled anew when the player steps past either end.
class WUI_Stables : public Component, public HorseSheet {
public:
    std::vector<Ref<Object>>
        spots;  ///< The stalls. The look-at target of the option's camera goes from one to the next.
    Template calfModel;
    float moveTime = 3;
    std::vector<StableAction> stableActions;
    Ref<Button> btnNext, btnPrior, btnEquip, btnSell;
    Ref<Object> horseCard;  ///< Hidden while the stable is empty.
    Ref<Text> textCountHorses, txtHorseName, txtCondition, txtMorale, txtInfo;
    Ref<Text> playerCoins_txt, playerGems_txt;
    Ref<Image> barCalfProgress;  ///< Shown, with its parent, for a foal.

    void NextSpot() { Step(1); }
    void PriorSpot() { Step(-1); }
    bool HasValidSpot() const { return !spots.empty(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnOptionSelected(UICanvasOption& aCavnasOption);
    void MyStart();
    WorldHorseControl* ControlAt(int index) const;
    void Step(int direction);
    /// From the shown horse and stall on, in that direction.
    void LayHorses(int direction);
    void PutInStall(WorldHorseControl& control, const Object& spot);
    void DestroyCalfs();
    void LookAtSpot(bool atOnce);
    void SetupAttrs();
    void RefreshInfos();
    void RefreshGrowth();
    void CHeckHorseBeComeAdult();

    // wui_stables_actions.cpp
    void SetupButtons();
    /// Tells the player when it is a foal.
    bool RequireAdult() const;
    void SendTo(const StableAction& action);
    void Equip();
    void Sell();
    void onConfirmationDone(bool aConfirm);
    void OnSellHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnSellHorseError(const KestFab::PlayFabError& aError);

    bool _started = false;
    Ref<Object> _lookAT;
    std::vector<Ref<WorldHorseControl>> _playerHorsesControl;
    std::vector<HorseAndCalf> _calfs;
    int _currentSpotIdx = 0;
    int _currentHorseIdx = 0;
    HorsePtr _horse;
    HorsePtr _HorseToSell;
    float _timeCheckCalf = 1;
};

}  // namespace Kestrune
