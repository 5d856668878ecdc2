// The five slots and their shop.

#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/ui_mgr_items.h"
#include "stable/navigation/ui_nav_stable_horses.h"
#include "world/look/ui_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

/// There is one slot for all ear nets and one for all leg protection, so any of them counts.
bool ShowsAsWorn(const Horse& horse, const HorseItem& item) {
    // Three slots share the saddle type, so only the very saddle worn may light up. The comparison
    // is by address: wornSaddle must point at the entry in DefaultItems, not at a copy.
    if (item.itemType == EItemType::saddle) return horse.wornSaddle == &item;
    return item.itemType == EItemType::earPlug ? horse.wornEarPlug : horse.wornLeg;
}

// Without a horse each slot shows as disabled. Ownership is tested first, so the catalogue is
// searched only for items the horse has.
const Sprite& PictureOf(const TackSlot& slot, const Horse* horse) {
    if (!horse || !horse->HasItem(slot.itemId)) return slot.disabled;
    return ShowsAsWorn(*horse, *DefaultItems::instance().GetItem(slot.itemId)) ? slot.worn : slot.owned;
}

// An item of a type other than these three changes nothing.
void PutOn(Horse& horse, const HorseItem& item) {
    if (item.itemType == EItemType::saddle) horse.SaveSaddleWorn(&item);
    if (item.itemType == EItemType::earPlug) horse.SaveEarPlugWorn(&item);
    if (item.itemType == EItemType::LegProtection) horse.SaveLegWorn(&item);
}

}  // namespace

// Null means an item without a button on the card, which callers must allow for.
const TackSlot* UIMgr_Items::SlotOf(int itemId) const {
    for (const TackSlot* slot : slots()) {
        if (slot->itemId == itemId) return slot;
    }
    return nullptr;
}

void UIMgr_Items::SetupPanelItems() {
    const ProfileData& profile = ProfileData::instance();
    if (_horse) {
        // Must come before SetupAttrs, which reads the computed figures.
        _horse->CalculeAttrs(profile.estimatedServerTime());
        UIUtil::SetupHorseItems(horseModel, _horse.get(), false, profile.showHorseWornItems);
        SetupAttrs();
    }
    // Runs without a horse too, so that the buttons don't keep the pictures of the previous one.
    for (const TackSlot* slot : slots()) WUI_Util::SetSPrite(slot->btn, PictureOf(*slot, _horse.get()));
}

// An owned item that has no slot still gives true, though nothing is put on.
bool UIMgr_Items::WornItem(int aId) {
    if (!_horse || !_horse->HasItem(aId)) return false;
    if (SlotOf(aId)) PutOn(*_horse, *DefaultItems::instance().GetItem(aId));
    SetupPanelItems();
    return true;
}

// The three public UnEquip methods differ only in the Horse method they pass. Saving null through
// it takes the piece off, and the redraw then updates model and buttons.
void UIMgr_Items::UnEquip(void (Horse::*saveWorn)(const HorseItem*)) {
    Click();
    if (_horse) (*_horse.*saveWorn)(nullptr);
    SetupPanelItems();
}

void UIMgr_Items::SetupPanelShop(int aId) {
    // Remembered beyond this call, because ShopItem and OnBuyItemReturn both read it. An unknown
    // id leaves null here, and ShopItem then does nothing.
    _currentItemShop = DefaultItems::instance().GetItem(aId);
    if (!_currentItemShop) return;
    if (const TackSlot* slot = SlotOf(aId)) WUI_Util::SetSPrite(itemShop_btn, slot->shop);
    WUI_Util::SetText(itemTitle_txt, _currentItemShop->name);
    WUI_Util::SetText(itemCoinsPrice_txt, std::to_string(_currentItemShop->coinsPrice));
    WUI_Util::SetText(itemGemsPrice_txt, std::to_string(_currentItemShop->gemsPrice));
    WUI_Util::SetText(itemDesc_txt, _currentItemShop->desc());
}

void UIMgr_Items::ShopItem() {
    const HorseItem* item = _currentItemShop;
    // IsGrown stands last because it can put up a message, which shouldn't appear while another
    // request is running.
    if (!item || !_horse || _isWaittingServer || !IsGrown(*_horse)) return;
    Click();
    if (!CanPay(item->coinsPrice, item->gemsPrice)) return;
    _isWaittingServer = true;
    // Nothing is deducted yet; the wallet and the horse change in OnBuyItemReturn, once the
    // purchase is accepted.
    KestFab::PFabCloudScriptMgr::instance().ExecuteBuyItem(_horse->id, item->id, item->coinsPrice, item->gemsPrice);
}

void UIMgr_Items::OnBuyItemReturn(const Result& aResult) {
    _isWaittingServer = false;
    const HorseItem* item = _currentItemShop;
    if (!aResult.answer().accepted() || !item || !_horse) return;

    ProfileData& profile = ProfileData::instance();
    profile.coins -= item->coinsPrice;
    profile.gems -= item->gemsPrice;
    // Keeps the item from being listed twice when the horse already has it.
    if (!_horse->HasItem(item->id)) _horse->items.push_back(item);
    profile.SaveLocal(true);
    if (UINav_StableHorses::instance) UINav_StableHorses::instance->GoPopSaleIn();
    (item->gemsPrice > 0 ? profile.refreshData.refreshCash : profile.refreshData.refreshCoins) = true;
    // Comes last because it redraws the card through SetupPanelItems, and RefreshInfos then uses
    // up the flag just set. With the flag set afterwards, the new sum would be typed out only at a
    // later refresh.
    WornItem(item->id);
}

void UIMgr_Items::ShowHorseWornItems() {
    // A reference, so the switch is made in the profile itself and later redraws follow it.
    bool& shown = ProfileData::instance().showHorseWornItems;
    shown = !shown;
    UIUtil::SetupHorseItems(horseModel, _horse.get(), true, shown);
    SetBtnShowTexure();
}

void UIMgr_Items::SetBtnShowTexure() {
    WUI_Util::SetSPrite(btnShowItems, ProfileData::instance().showHorseWornItems ? eyeOpened : eyeClosed);
}

}  // namespace Kestrune
