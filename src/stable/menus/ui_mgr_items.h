#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "stable/menus/horse_card.h"

namespace Kestrune {

class Button;
class Flowchart;

/// The button of one piece of tack, and the pictures that it shows.
struct TackSlot {
    int itemId = 0;
    Sprite owned, worn, disabled;
    Sprite shop;  ///< In the shop pop-up.
    Ref<Button> btn;
};

/// The card of the current horse in the row of stalls, with its tack, rations and grooming.
class UIMgr_Items : public Component {
public:
    static inline Ref<UIMgr_Items> instance;

    /// Its block "WriteUI" types out the figures that have just changed.
    Ref<Flowchart> flowchartInfos;
    TackSlot saddle1{DefaultItems::SADDLE1_ID}, saddle2{DefaultItems::SADDLE2_ID}, saddle3{DefaultItems::SADDLE3_ID};
    TackSlot earPlug{DefaultItems::EARPLUG_ID}, legWarp{DefaultItems::LEGWRAP_ID};
    Ref<Image> itemShop_btn;
    Ref<Text> itemTitle_txt, itemCoinsPrice_txt, itemGemsPrice_txt, itemDesc_txt;
    Ref<Text> playerCoins_txt, playerGems_txt;
    HorseCard card;
    Ref<Text> txtCondition, txtMorale, txtInfo;
    /// Each may hold the texts "TX_Name", "TX_Description", "TX_priceCoins" and "TX_priceGems".
    Ref<Object> foodPanel1, foodPanel2, foodPanel3;
    Ref<Button> btnShowItems;
    Sprite eyeClosed, eyeOpened;
    Ref<Image> barCalfProgress, bgCalfProgress;
    Ref<Text> txtCalProgress;
    Ref<Object> horseModel;  ///< Set it before the horse.

    const HorsePtr& horse() const { return _horse; }
    void SetHorse(HorsePtr horse);
    bool isWaittingServer() const { return _isWaittingServer; }

    /// Puts the item on. False when the horse does not own it.
    bool WornItem(int aId);
    void UnEquipSaddle() { UnEquip(&Horse::SaveSaddleWorn); }
    void UnEquipEarPlug() { UnEquip(&Horse::SaveEarPlugWorn); }
    void UnEquipLegWrap() { UnEquip(&Horse::SaveLegWorn); }
    void SetupPanelShop(int aId);
    /// Buys the item of the shop pop-up.
    void ShopItem();
    /// Shows the tack on the model, or hides it again.
    void ShowHorseWornItems();

    void FeedHorse(int aFood);
    void GroomingHorse();

    // The answers to its requests.
    using Result = KestFab::ExecuteCloudScriptResult;
    void OnGetHorseDataReturn(const std::string& aHorseDataStr, const std::string& aHorseItemsStr);
    void OnGetHorseDataErrror(const KestFab::PlayFabError&) { _isWaittingServer = false; }
    void OnBuyItemReturn(const Result& aResult);
    void OnBuyItemError(const KestFab::PlayFabError& aError) { OnRequestError(aError); }
    void OnFeedReturn(const Result& aResult);
    void OnFeedError(const KestFab::PlayFabError& aError);
    void OnGroomingReturn(const Result& aResult);
    void OnGroomingError(const KestFab::PlayFabError& aError) { OnRequestError(aError); }

    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateCalfProgress(); }
    void OnDisable() override;

private:
    // The card.
    void SetupAttrs();
    void RefreshInfos();
    void UpdateCalfProgress();
    void ShowCalfProgress(bool shown);
    void OnRequestError(const KestFab::PlayFabError& aError);
    /// These two tell the player when the answer is no.
    bool IsGrown(const Horse& horse) const;
    bool CanPay(int coins, int gems) const;

    // Tack.
    std::array<const TackSlot*, 5> slots() const { return {&saddle1, &saddle2, &saddle3, &earPlug, &legWarp}; }
    const TackSlot* SlotOf(int itemId) const;
    void SetupPanelItems();
    void UnEquip(void (Horse::*saveWorn)(const HorseItem*));
    void SetBtnShowTexure();

    // Care.
    void SetupPanelsRation();

    HorsePtr _horse;
    const HorseItem* _currentItemShop = nullptr;
    bool _isWaittingServer = false;
    float _calfProgressWidthMax = 0;
    float _nextTimeCalfUpdate = -1;  ///< On the game's clock; negative once there is no growth to show.
};

}  // namespace Kestrune
