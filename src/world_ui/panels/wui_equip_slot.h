#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "player_data/horse/horse_item.h"

namespace Kestrune {

enum class ESlotType { none = 0, shop = 1, invetory = 2, worn = 3, tab = 4 };

/// One picture of the equipment panel, which can be tapped and double-tapped.
class WUI_EquipSlot : public Component, public PointerHandler {
public:
    Event<WUI_EquipSlot&> onClick;
    Event<WUI_EquipSlot&> onDoubleCLick;  ///< Also when it is dropped where its item can go.

    ESlotType slotType = ESlotType::none;
    EItemType itemType = EItemType::none;  ///< What a worn slot or a tab stands for.
    Ref<Image> image;
    Sprite defaultSprite;  ///< Shown while it is empty.
    const HorseItem* item = nullptr;

    void SetupData(Image& aImage, ESlotType aSlotType, EItemType aItemType, Sprite aDefaultSprite);
    void SetItem(const HorseItem* aItem, const Sprite& aSprite = {});

    void OnPointerClick(const PointerEvent&) override;

private:
    float _doubleClickThreshold = 0.5f;
    float _lastClickTime = -1;
};

/// Lets a slot be dragged onto one of another kind.
///
/// The slot moves by (y, -x) of the finger, so it follows the finger in a parent that is turned a quarter to the left.
/// That parent and the one above it come to the front for the drag.
class WUI_EquipSlotDD : public Widget, public DragHandler, public DropHandler {
public:
    void Awake() override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnDrop(const PointerEvent& event) override;

private:
    bool holdsItem() const;
    void SetLifted(bool lifted);

    Vec2 originalPos;
};

/// An area that takes a dragged item for whichever of the slots within it stands for the item's type.
class WUI_GenericSlotDrop : public Component, public DropHandler {
public:
    void OnDrop(const PointerEvent& event) override;
};

}  // namespace Kestrune
