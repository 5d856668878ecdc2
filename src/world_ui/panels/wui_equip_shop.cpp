// The shop page of the equipment panel.

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "player_data/horse/default_items.h"
#include "player_data/levels/world_level_manager.h"
#include "player_data/messages/shortfall.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/panels/wui_equip.h"

namespace Kestrune {
namespace {

std::string AlreadyOwned(const Horse& horse) {
    return Text::Escape(horse.name) + " already has this item.";
}

// Coins are shown even at zero, gems only above zero: 120 coins and 3 gems give "$120 + Gems: 3",
// 120 coins alone give "$120".
std::string PriceOf(const HorseItem& item) {
    return fmt::format("${}{}", item.coinsPrice, item.gemsPrice > 0 ? fmt::format(" + Gems: {}", item.gemsPrice) : "");
}

/// Why the horse cannot have the item; empty when it can.
std::string Refusal(const Horse& horse, const HorseItem& item) {
    // The order of the tests decides which single reason the player reads: ownership first, then
    // money, then level.
    if (horse.HasItem(item.id)) return AlreadyOwned(horse);
    if (const Message* shortfall = Shortfall(item.coinsPrice, item.gemsPrice)) return (*shortfall)();
    // Reaching the level is enough: an item with levelRequired 5 passes at level 5, while level 4
    // gets the message.
    if (WorldLevelManager::instance->levelData().currentLevel >= item.levelRequired) return {};
    return fmt::format("This Item requires level {}", item.levelRequired);
}

}  // namespace

// A null tab is handed on as a null object instead of being dereferenced. The result pairs the
// picture colour with the text colour, as SelectTab paints them.
WUI_Equip::TabLook WUI_Equip::LookOf(const Image* tab) {
    Object* object = tab ? &tab->object() : nullptr;
    return {WUI_Util::GetColorChildImage(object, true, kWhite), WUI_Util::GetColorText(object, kWhite)};
}

// Fills the shop slots from the front, in the order of DefaultItems. Items without a picture leave
// no gap, and matching items beyond the last slot are not shown: with 6 slots and 8 items, the
// last 2 are left out. The slots keep pointers into DefaultItems, so its items must stay where
// they are.
void WUI_Equip::SetupPanelShop(EItemType aItemType) {
    const std::vector<WUI_EquipSlot*> shopSlots = SlotsOf(ESlotType::shop);
    // Without this, a type with fewer items would leave those of the previous tab in the remaining
    // slots.
    for (WUI_EquipSlot* slot : shopSlots) slot->SetItem(nullptr);
    auto slot = shopSlots.begin();
    for (const HorseItem& item : DefaultItems::instance().items) {
        const WUI_ItemSprite* pictures = item.itemType == aItemType ? GetItemSprite(item.id) : nullptr;
        if (pictures && slot != shopSlots.end()) (*slot++)->SetItem(&item, pictures->itemSpriteWorn);
    }
}

void WUI_Equip::SelectTab(WUI_EquipSlot& aSlot) {
    const auto paint = [](const WUI_EquipSlot& tab, TabLook look) {
        WUI_Util::SetColorChildImage(&tab.object(), true, look.face);
        WUI_Util::SetColorText(&tab.object(), look.text);
    };
    // The old tab is painted before the new one, so picking the same tab twice still ends with the
    // selected look.
    if (_selectedSlotTab) paint(*_selectedSlotTab, _unSelectedTab);
    _selectedSlotTab = aSlot;
    paint(aSlot, _selectedTab);
    SetupPanelShop(aSlot.itemType);
    // The slots now show another type, but _selectedItemForBuy would still point to the earlier
    // item, and BuySelectedItem would buy it.
    DeselectItemForBuy();
}

void WUI_Equip::SelectItemForBy(WUI_EquipSlot& aSlot) {
    // The old frame gets its colour back before the next line reads one. Otherwise a second tap on
    // the same slot would store the highlight as the default colour.
    if (_selectedSlotForbuy) WUI_Util::SetColorParentImage(_selectedSlotForbuy->image, _defaultItemBuyColor);
    if (const Image* frame = aSlot.object().parent()->Get<Image>()) _defaultItemBuyColor = frame->color;
    WUI_Util::SetColorParentImage(aSlot.image, colorSelectedItemShop);
    _selectedSlotForbuy = aSlot;
    _selectedItemForBuy = aSlot.item;
    // An empty slot leaves _selectedItemForBuy null, which makes BuySelectedItem return at once.
    if (!aSlot.item) return;

    const HorseItem& item = *aSlot.item;
    std::string names, values;
    for (const auto& [name, value] : {std::pair{"Fitness: ", item.conditionImprove},
                                      {"Morale: ", item.confidenceImprove},
                                      {"Focus: ", item.mindfulnessImprove}}) {
        // Skipping a row in both strings keeps the two columns aligned: 5, 0 and 2 give the names
        // Fitness and Focus beside +5 and +2.
        if (value <= 0) continue;
        names += fmt::format("{}\n", name);
        values += fmt::format("+{}\n", value);
    }
    WUI_Util::SetText(textSelectedItem, item.name);
    WUI_Util::SetText(textSelectedItemPrice,
                      _selectedHorse->HasItem(item.id) ? AlreadyOwned(*_selectedHorse) : PriceOf(item));
    WUI_Util::SetText(textSelectedAttrs, names);
    WUI_Util::SetText(textSelectedAttrValues, values);
}

void WUI_Equip::DeselectItemForBuy() {
    if (_selectedSlotForbuy) WUI_Util::SetColorParentImage(_selectedSlotForbuy->image, _defaultItemBuyColor);
    _selectedSlotForbuy = nullptr;
    _selectedItemForBuy = nullptr;
    for (Text* text : {textSelectedItem, textSelectedItemPrice, textSelectedAttrs, textSelectedAttrValues}) {
        WUI_Util::SetText(text, "");
    }
}

// Only checks and sends. Coins, gems and the horse's items change in OnBuyItemReturn, once the
// server has accepted.
void WUI_Equip::BuySelectedItem() {
    if (isWaittingServer || !_selectedItemForBuy) return;
    const HorseItem& item = *_selectedItemForBuy;
    if (_selectedHorse->IsCalf(ProfileData::instance().estimatedServerTime())) {
        return WorldUtil::Tell(MessageTable::MSG_CALFCANT());
    }
    PlayWorldSound(ESoundClipType::button1);
    if (const std::string refusal = Refusal(*_selectedHorse, item); !refusal.empty()) return WorldUtil::Tell(refusal);
    // Raised before the call, because OnBuyItemReturn drops an answer that finds the flag down.
    // Until an answer or an error lowers it, further purchases are ignored.
    isWaittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteBuyItem(_selectedHorse->id, item.id, item.coinsPrice,
                                                           item.gemsPrice);
}

void WUI_Equip::OnBuyItemReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    // The exchange lowers the flag for a rejected answer too, so the player can try again.
    if (!std::exchange(isWaittingServer, false) || !aResult.answer().accepted()) return;
    const HorseItem& item = *_selectedItemForBuy;
    ProfileData& profile = ProfileData::instance();
    profile.coins -= item.coinsPrice;
    profile.gems -= item.gemsPrice;
    // The horse stores a pointer to the shared item, not a copy, and the test keeps it from being
    // listed twice.
    if (!_selectedHorse->HasItem(item.id)) _selectedHorse->items.push_back(&item);
    // Saved after coins, gems and items have changed, so that the local copy holds all three.
    profile.SaveLocal(true);
    WorldManager::onPlayerInfoChange.Raise();
    (item.gemsPrice <= 0 ? profile.refreshData.refreshCoins : profile.refreshData.refreshCash) = true;
    SetupInventory();
    DeselectItemForBuy();
    SetActive(panelShop, false);
}

// The selection is kept, so the same item can be tried again right away.
void WUI_Equip::OnBuyItemError(const KestFab::PlayFabError& aError) {
    isWaittingServer = false;
    WorldUtil::Tell(aError.ErrorMessage);
}

}  // namespace Kestrune
