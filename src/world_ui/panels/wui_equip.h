#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse.h"
#include "world_ui/panels/wui_equip_slot.h"

namespace Kestrune {

class Button;
class Text;
struct UICanvasOption;

struct WUI_ItemSprite {
    int itemId = 0;
    Sprite itemSpriteInventory;
    Sprite itemSpriteWorn;  ///< In the shop too.
};

/// One row of the summed bonuses.
struct WUI_AttrImproveReg {
    Ref<Text> textAmount;
    Ref<Text> attrName;
};

/// Fits tack to an adult horse, from what it owns and from a shop page. Every widget is optional.
///
/// The slots are made on the scene's images, and their looks at rest are the scene's: the saddle tab is drawn
/// selected and the leg tab not, and a shop slot's frame is the image on its parent.
class WUI_Equip : public Component {
public:
    /// The horse that the panel opens on next.
    static inline HorsePtr preSelectedHorse;

    Ref<Object> horseModel;
    Ref<Text> textHorse;
    Ref<Button> btnPriorHorse, btnNextHorse;
    std::vector<WUI_ItemSprite> itemSprites;  ///< An item without an entry is neither drawn nor offered.

    Ref<Image> imgWornSaddle, imgWornLegWarp, imgWornbEarPlug;
    Ref<Text> textSaddleWorn, textLegsWorn, textEarWorn;
    std::vector<Ref<Image>> imgsInventory;  ///< An item keeps the place that it has in the horse's list.
    std::vector<WUI_AttrImproveReg> attrImproves;
    Color colorNotEmptySpot;

    Ref<RectTransform> panelShop;
    Ref<Image> imgTabSaddle, imgTabLegWarp, imgTabEarPlug;
    std::vector<Ref<Image>> imgsItemsForSale;
    Color colorSelectedItemShop;
    Ref<Button> btnShop, btnCancelItemBuy, btnConfirmItemBuy;
    Ref<Text> textSelectedItem, textSelectedItemPrice, textSelectedAttrs, textSelectedAttrValues;

    /// Shows that horse; without one it leaves the panel.
    void OnPickHorse(HorsePtr aHorse);
    void OnPickCancel();
    void NextHorse() { StepHorse(1); }
    void PriorHorse() { StepHorse(-1); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct TabLook {
        Color face, text;
    };

    void OnOptionSelected(UICanvasOption& aCanvasOption);
    void MyStart();
    void SetupEquipButtons();
    void StepHorse(int direction);
    void SetCurrentHorse();
    void SetupPanelsEquip();

    void CreatSlots();
    void CreateSlot(Image* aImage, ESlotType aSlotType, EItemType aItemType);
    std::vector<WUI_EquipSlot*> SlotsOf(ESlotType slotType) const;
    WUI_EquipSlot* SlotFor(ESlotType slotType, EItemType itemType) const;
    const WUI_ItemSprite* GetItemSprite(int aItemId) const;
    /// In a worn or an inventory slot; null empties it.
    void ShowItem(WUI_EquipSlot& slot, const HorseItem* item);
    void SetItemWorn(EItemType aItemType, const HorseItem* aItem);
    void SetTextItemWorn(EItemType aItemType, const HorseItem* aItem);
    void SetIventoryItem(int aIdx, const HorseItem* aHorseItem);
    void SetupInventory();
    void ShowBonuses(int morale, int focus, int fitness) const;
    void OnSlotClick(WUI_EquipSlot& aSlot);
    void OnSlotDoubleClick(WUI_EquipSlot& aSlot);

    // wui_equip_shop.cpp
    static TabLook LookOf(const Image* tab);
    void SetupPanelShop(EItemType aItemType);
    void SelectTab(WUI_EquipSlot& aSlot);
    void SelectItemForBy(WUI_EquipSlot& aSlot);
    void DeselectItemForBuy();
    void BuySelectedItem();
    void OnBuyItemReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnBuyItemError(const KestFab::PlayFabError& aError);

    bool _started = false;
    UICanvasOption* canvasOption = nullptr;
    std::vector<HorsePtr> _horses;
    int _idx = 0;
    HorsePtr _selectedHorse;
    std::vector<Ref<WUI_EquipSlot>> slots;
    std::optional<Color> _defaultSpotColor;

    TabLook _selectedTab, _unSelectedTab;
    Ref<WUI_EquipSlot> _selectedSlotTab;
    Color _defaultItemBuyColor;
    Ref<WUI_EquipSlot> _selectedSlotForbuy;
    const HorseItem* _selectedItemForBuy = nullptr;
    bool isWaittingServer = false;
};

}  // namespace Kestrune
