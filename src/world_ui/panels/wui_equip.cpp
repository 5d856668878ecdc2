/*
 * Dresses one adult horse in tack and shows its inventory, its summed bonuses and a shop page.
 * Opening the equip option gathers the horses and picks one, and SetCurrentHorse then redraws the
 * model and the slots for it. The slots are components added once to the scene's images, and their
 * click events lead back here: a double click puts an item on or takes it off, while a single
 * click serves the shop and its tabs. The drawing methods dereference `_selectedHorse` unchecked,
 * so a horse must be picked before they run.
 */
#include "world_ui/panels/wui_equip.h"

#include "engine/ui/widgets.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr float kIdlePlayback = 1.2f;

// Each place has its own save method, and an item of another type changes nothing.
// OnSlotDoubleClick passes null to take the tack off.
void Wear(Horse& horse, EItemType place, const HorseItem* item) {
    if (place == EItemType::saddle) horse.SaveSaddleWorn(item);
    if (place == EItemType::LegProtection) horse.SaveLegWorn(item);
    if (place == EItemType::earPlug) horse.SaveEarPlugWorn(item);
}

}  // namespace

void WUI_Equip::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnBuyItemReturn.Add(this, &WUI_Equip::OnBuyItemReturn);
    cloud.OnBuyItemError.Add(this, &WUI_Equip::OnBuyItemError);
    UICanvasManager::onOptionSelected.Add(this, &WUI_Equip::OnOptionSelected);
    SetActive(horseModel, false);
}

void WUI_Equip::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
    UICanvasManager::onOptionSelected.Remove(this);
}

void WUI_Equip::OnOptionSelected(UICanvasOption& aCanvasOption) {
    const bool open = aCanvasOption.canvasOptionId == EUIOptionId::equip;
    SetActive(horseModel, open);
    if (!open) return;
    WUI_Util::SetChildActive(horseModel, "Rider_Mounted", false);
    // Set before MyStart, because OnPickHorse uses it to activate the canvas. The panel does not
    // own the option.
    canvasOption = &aCanvasOption;
    MyStart();
}

void WUI_Equip::MyStart() {
    if (!std::exchange(_started, true)) SetupEquipButtons();
    SetActive(panelShop, false);
    _horses = WorldUtil::GetAdultPlayerHorses();
    // Takes the preselected horse and clears it in one step, so it counts for one opening. Without
    // one, the first adult horse is picked; if there are none, the null makes OnPickHorse leave
    // the panel.
    const HorsePtr named = std::exchange(preSelectedHorse, nullptr);
    OnPickHorse(named || _horses.empty() ? named : _horses.front());
}

void WUI_Equip::SetupEquipButtons() {
    using enum ESoundClipType;
    BindButton(btnPriorHorse, *this, buttonSelection, [this] { PriorHorse(); });
    BindButton(btnNextHorse, *this, buttonSelection, [this] { NextHorse(); });
    BindButton(btnShop, *this, button1, [this] { SetActive(panelShop, true); });
    BindButton(btnCancelItemBuy, *this, buttonCancel, [this] { SetActive(panelShop, false); });
    BindButton(btnConfirmItemBuy, *this, none, [this] { BuySelectedItem(); });
}

void WUI_Equip::OnPickHorse(HorsePtr aHorse) {
    if (UICanvasManager::instance) UICanvasManager::instance->SetPrioityForCurrentCam();
    if (canvasOption) canvasOption->SetCanvasActive(true);
    if (!aHorse) return OnPickCancel();
    // Matched by id, so that stepping goes on from the picked horse. If it is not in the list it
    // is still shown, and `_idx` stays as it was.
    const auto listed = std::ranges::find(_horses, aHorse->id, &Horse::id);
    if (listed != _horses.end()) _idx = int(listed - _horses.begin());
    _selectedHorse = std::move(aHorse);
    SetCurrentHorse();
}

void WUI_Equip::OnPickCancel() {
    if (UICanvasManager::instance) UICanvasManager::instance->ReturnToPriorOption();
}

void WUI_Equip::StepHorse(int direction) {
    if (_horses.empty()) return;
    // Stops at the ends instead of wrapping: with three horses, a step of 1 from index 2 stays at
    // 2. The test for an empty list has to come first, since std::clamp needs an upper bound that
    // is not below the lower one.
    _idx = std::clamp(_idx + direction, 0, int(_horses.size()) - 1);
    _selectedHorse = _horses[_idx];
    // Drops the shop choice made while the former horse was shown.
    DeselectItemForBuy();
    SetCurrentHorse();
}

void WUI_Equip::SetCurrentHorse() {
    WUI_Util::SetupHorseDetail(horseModel, _selectedHorse.get());
    WUI_Util::SetItems(horseModel, _selectedHorse.get(), true);
    WUI_Util::SetAnimationsSpeed(horseModel, kIdlePlayback, "Base.idle");
    WUI_Util::SetText(textHorse, _selectedHorse->name);
    SetupPanelsEquip();
}

void WUI_Equip::SetupPanelsEquip() {
    // Has to come first: the calls below look their slots up in the list, and a slot not found is
    // not drawn.
    CreatSlots();
    SetItemWorn(EItemType::saddle, _selectedHorse->wornSaddle);
    SetItemWorn(EItemType::LegProtection, _selectedHorse->wornLeg);
    SetItemWorn(EItemType::earPlug, _selectedHorse->wornEarPlug);
    SetupInventory();
    SetupPanelShop(EItemType::saddle);
    if (WUI_EquipSlot* tab = SlotFor(ESlotType::tab, EItemType::saddle)) SelectTab(*tab);
}

void WUI_Equip::CreatSlots() {
    using enum EItemType;
    // Runs for each horse shown, so without this test every step would add another set of slots to
    // the same images.
    if (!slots.empty()) return;
    CreateSlot(imgWornSaddle, ESlotType::worn, saddle);
    CreateSlot(imgWornLegWarp, ESlotType::worn, LegProtection);
    CreateSlot(imgWornbEarPlug, ESlotType::worn, earPlug);
    for (Image* image : imgsInventory) CreateSlot(image, ESlotType::invetory, none);
    for (Image* image : imgsItemsForSale) CreateSlot(image, ESlotType::shop, none);
    CreateSlot(imgTabSaddle, ESlotType::tab, saddle);
    CreateSlot(imgTabLegWarp, ESlotType::tab, LegProtection);
    CreateSlot(imgTabEarPlug, ESlotType::tab, earPlug);
    // Sampled before SetupPanelsEquip first calls SelectTab, while the tabs still have the looks
    // given by the scene.
    _selectedTab = LookOf(imgTabSaddle);
    _unSelectedTab = LookOf(imgTabLegWarp);
}

void WUI_Equip::CreateSlot(Image* aImage, ESlotType aSlotType, EItemType aItemType) {
    if (!aImage) return;
    auto& slot = aImage->object().Add<WUI_EquipSlot>();
    slot.SetupData(*aImage, aSlotType, aItemType, aImage->sprite);
    slot.onClick.Add(this, &WUI_Equip::OnSlotClick);
    slot.onDoubleCLick.Add(this, &WUI_Equip::OnSlotDoubleClick);
    slots.push_back(slot);
    // Only the two kinds of slot whose items OnSlotDoubleClick handles get this component.
    if (aSlotType == ESlotType::worn || aSlotType == ESlotType::invetory) aImage->object().Add<WUI_EquipSlotDD>();
}

// Keeps the order in which the slots were made, which SetIventoryItem needs to turn an item's
// index into a slot.
std::vector<WUI_EquipSlot*> WUI_Equip::SlotsOf(ESlotType slotType) const {
    std::vector<WUI_EquipSlot*> found;
    for (WUI_EquipSlot* slot : slots) {
        if (slot->slotType == slotType) found.push_back(slot);
    }
    return found;
}

WUI_EquipSlot* WUI_Equip::SlotFor(ESlotType slotType, EItemType itemType) const {
    for (WUI_EquipSlot* slot : SlotsOf(slotType)) {
        if (slot->itemType == itemType) return slot;
    }
    return nullptr;
}

// The result points into `itemSprites`, so it holds only as long as that vector is not changed.
const WUI_ItemSprite* WUI_Equip::GetItemSprite(int aItemId) const {
    const auto found = std::ranges::find(itemSprites, aItemId, &WUI_ItemSprite::itemId);
    return found == itemSprites.end() ? nullptr : &*found;
}

void WUI_Equip::ShowItem(WUI_EquipSlot& slot, const HorseItem* item) {
    // Taken from the first slot drawn, before this method has coloured any, and then used for
    // every slot that it empties.
    if (!_defaultSpotColor) _defaultSpotColor = slot.image->color;
    if (!item) {
        slot.SetItem(nullptr);
        slot.image->color = *_defaultSpotColor;
    } else if (const WUI_ItemSprite* pictures = GetItemSprite(item->id)) {
        slot.SetItem(item, slot.slotType == ESlotType::worn ? pictures->itemSpriteWorn : pictures->itemSpriteInventory);
        slot.image->color = colorNotEmptySpot;
    }
}

void WUI_Equip::SetItemWorn(EItemType aItemType, const HorseItem* aItem) {
    if (WUI_EquipSlot* slot = SlotFor(ESlotType::worn, aItemType)) ShowItem(*slot, aItem);
    SetTextItemWorn(aItemType, aItem);
}

void WUI_Equip::SetTextItemWorn(EItemType aItemType, const HorseItem* aItem) {
    const std::string name = aItem ? aItem->name : "";
    if (aItemType == EItemType::saddle) WUI_Util::SetText(textSaddleWorn, name);
    if (aItemType == EItemType::LegProtection) WUI_Util::SetText(textLegsWorn, name);
    if (aItemType == EItemType::earPlug) WUI_Util::SetText(textEarWorn, name);
}

void WUI_Equip::SetIventoryItem(int aIdx, const HorseItem* aHorseItem) {
    const std::vector<WUI_EquipSlot*> inventorySlots = SlotsOf(ESlotType::invetory);
    // Items past the last slot are not drawn: with 12 slots, the item at index 12 is left out.
    if (aIdx < std::ssize(inventorySlots)) ShowItem(*inventorySlots[aIdx], aHorseItem);
}

void WUI_Equip::SetupInventory() {
    const Horse& horse = *_selectedHorse;
    // All are emptied first, because the loop below skips worn items. With item 0 worn and item 1
    // not, slot 0 stays empty and slot 1 is filled.
    for (WUI_EquipSlot* slot : SlotsOf(ESlotType::invetory)) ShowItem(*slot, nullptr);

    int morale = 0, focus = 0, fitness = 0;
    for (int i = 0; i < std::ssize(horse.items); ++i) {
        const HorseItem* item = horse.items[i];
        // Compares pointers, so the worn members must point at the same objects as the horse's
        // list; an equal copy would count as not worn.
        if (item == horse.wornSaddle || item == horse.wornLeg || item == horse.wornEarPlug) {
            morale += item->confidenceImprove;
            focus += item->mindfulnessImprove;
            fitness += item->conditionImprove;
        } else {
            SetIventoryItem(i, item);
        }
    }
    ShowBonuses(morale, focus, fitness);
    WUI_Util::SetItems(horseModel, _selectedHorse.get(), false);
}

void WUI_Equip::ShowBonuses(int morale, int focus, int fitness) const {
    std::vector<std::pair<const char*, int>> bonuses{{"Morale", morale}, {"Focus", focus}, {"Fitness", fitness}};
    // Bonuses of zero or less are dropped and the rest move up. Morale 5, focus 0 and fitness 3
    // fill two rows, "+5" and "+3", and the rows after them are blanked. If there are fewer rows
    // than bonuses, the last bonuses are not shown.
    std::erase_if(bonuses, [](const auto& bonus) { return bonus.second <= 0; });
    for (std::size_t row = 0; row < attrImproves.size(); ++row) {
        const bool used = row < bonuses.size();
        WUI_Util::SetText(attrImproves[row].attrName, used ? bonuses[row].first : "");
        WUI_Util::SetText(attrImproves[row].textAmount, used ? "+" + std::to_string(bonuses[row].second) : "");
    }
}

// A single click on a worn or inventory slot only plays the sound; those slots act on a double
// click.
void WUI_Equip::OnSlotClick(WUI_EquipSlot& aSlot) {
    PlayWorldSound(ESoundClipType::buttonSelection);
    if (aSlot.slotType == ESlotType::shop) SelectItemForBy(aSlot);
    if (aSlot.slotType == ESlotType::tab) SelectTab(aSlot);
}

void WUI_Equip::OnSlotDoubleClick(WUI_EquipSlot& aSlot) {
    PlayWorldSound(ESoundClipType::buttonSelection);
    if (!aSlot.item || (aSlot.slotType != ESlotType::invetory && aSlot.slotType != ESlotType::worn)) return;
    const EItemType place = aSlot.item->itemType;
    // An inventory item is put on in the place given by its type. A worn item is taken off, which
    // null stands for in the calls below.
    const HorseItem* worn = aSlot.slotType == ESlotType::invetory ? aSlot.item : nullptr;
    Wear(*_selectedHorse, place, worn);
    SetItemWorn(place, worn);
    // Has to follow Wear, since it reads the worn items from the horse to sort the inventory and
    // sum the bonuses.
    SetupInventory();
}

}  // namespace Kestrune
