/*
 * Turns taps and drags on equipment slots into two events, onClick and onDoubleCLick. A drop never
 * moves an item itself: it raises onDoubleCLick on the dragged slot, so listeners handle a drop
 * and a double tap in the same way. While dragged, a slot is faded and lets the pointer through,
 * and afterwards it returns to the position noted in Awake.
 */
#include "world_ui/panels/wui_equip_slot.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kLiftedAlpha = 0.6f;

WUI_EquipSlot* DraggedSlot(const PointerEvent& event) {
    return event.pointerDrag ? event.pointerDrag->Get<WUI_EquipSlot>() : nullptr;
}

// Asks for the index one past the last sibling, for example 4 among 4 children. An object without
// a parent is left alone.
void BringToFront(Object* object) {
    if (object && object->parent()) object->SetSiblingIndex(int(object->parent()->children().size()));
}

}  // namespace

// Only stores the values; the default sprite is drawn by the next SetItem without an item.
void WUI_EquipSlot::SetupData(Image& aImage, ESlotType aSlotType, EItemType aItemType, Sprite aDefaultSprite) {
    image = aImage;
    slotType = aSlotType;
    itemType = aItemType;
    defaultSprite = std::move(aDefaultSprite);
}

// The slot does not own the item. aSprite is ignored when the item is null.
void WUI_EquipSlot::SetItem(const HorseItem* aItem, const Sprite& aSprite) {
    item = aItem;
    WUI_Util::SetSPrite(image, aItem ? aSprite : defaultSprite);
}

void WUI_EquipSlot::OnPointerClick(const PointerEvent&) {
    // The exchange returns the previous click time and stores the new one. Clicks at 10.0 and 10.3
    // s raise onClick, then onDoubleCLick, as 0.3 is below 0.5. The starting value of -1 keeps a
    // click at time 0 single.
    const float sinceLast = Time::time() - std::exchange(_lastClickTime, Time::time());
    (sinceLast < _doubleClickThreshold ? onDoubleCLick : onClick).Raise(*this);
}

void WUI_EquipSlotDD::Awake() {
    // SetLifted dereferences the CanvasGroup unchecked, so it must exist from here on.
    object().GetOrAdd<CanvasGroup>();
    originalPos = rectTransform().anchoredPosition;
}

bool WUI_EquipSlotDD::holdsItem() const {
    const auto* slot = object().Get<WUI_EquipSlot>();
    return slot && slot->item;
}

void WUI_EquipSlotDD::SetLifted(bool lifted) {
    CanvasGroup& canvasGroup = *object().Get<CanvasGroup>();
    canvasGroup.alpha = lifted ? kLiftedAlpha : 1;
    // If the lifted slot still caught raycasts, it would cover the target and the drop would not
    // reach it.
    canvasGroup.blocksRaycasts = !lifted;
}

void WUI_EquipSlotDD::OnBeginDrag(const PointerEvent&) {
    if (!holdsItem()) return;
    SetLifted(true);
    BringToFront(object().parent());
    BringToFront(object().parent()->parent());
}

void WUI_EquipSlotDD::OnDrag(const PointerEvent& event) {
    // Dividing by the scale turns screen pixels into canvas units: a delta of (3, 8) at scale 2
    // moves the slot by (4, -1.5).
    if (holdsItem()) rectTransform().anchoredPosition += Vec2(event.delta.y, -event.delta.x) / Canvas::scaleFactor();
}

// Does not ask holdsItem, so a slot that lost its item during the drag is still put back.
void WUI_EquipSlotDD::OnEndDrag(const PointerEvent&) {
    SetLifted(false);
    rectTransform().anchoredPosition = originalPos;
    Log::Info(" end grad of {}", object().name);
}

void WUI_EquipSlotDD::OnDrop(const PointerEvent& event) {
    WUI_EquipSlot* dragged = DraggedSlot(event);
    const auto* own = object().Get<WUI_EquipSlot>();
    if (dragged && own && dragged->slotType != own->slotType) dragged->onDoubleCLick.Raise(*dragged);
}

void WUI_GenericSlotDrop::OnDrop(const PointerEvent& event) {
    WUI_EquipSlot* dragged = DraggedSlot(event);
    if (!dragged || !dragged->item) return;
    for (const WUI_EquipSlot* slot : object().GetAllInChildren<WUI_EquipSlot>()) {
        if (slot->slotType == dragged->slotType || slot->itemType != dragged->item->itemType) continue;
        // Returning at the first match raises the event once, even if several slots fit.
        return dragged->onDoubleCLick.Raise(*dragged);
    }
}

}  // namespace Kestrune
