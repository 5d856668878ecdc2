// The horse picker's strip, which scrolls a page at a time while its slots turn as a ring.

#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "world_ui/pickers/wui_pick_horse.h"

namespace Kestrune {

// Takes the size and gap of the first two slots and lays out the rest to match. With slots 200
// wide at x 0 and 220, the gap is 20, the step 220, and a page of three slots scrolls 660.
void WUI_PickHorse::EqualizeSlots() {
    constexpr float kDrift = 0.01f;  // what scrolling may have rounded off a whole gap
    if (horsePanels.empty()) return;
    sizeSlot = horsePanels[0]->size();
    const float first = horsePanels[0]->anchoredPosition.x;
    if (horsePanels.size() > 1) {
        // A gap that has drifted to 19.998 becomes 20.008 and is cut to 20. Without the allowance
        // it would be cut to 19, and the strip would shrink.
        horizonalGap = std::trunc(horsePanels[1]->anchoredPosition.x - first - sizeSlot.x + kDrift);
    }
    scrollAmount = float(numVisibleSlots) * slotStep();
    for (std::size_t i = 1; i < horsePanels.size(); ++i) {
        horsePanels[i]->anchoredPosition.x = first + float(i) * slotStep();
        horsePanels[i]->sizeDelta = sizeSlot;
    }
}

void WUI_PickHorse::ChekDisableNext() {
    // There is a next page only if a horse lies beyond the visible slots: at index 3 with three
    // visible, a seventh horse is needed.
    SetActive(btnNext, _currentIndex + numVisibleSlots < std::ssize(_horses));
}

void WUI_PickHorse::CheckDisablePrior() {
    SetActive(btnPrior, _currentIndex > 0);
}

void WUI_PickHorse::NextSlots() {
    // A press during a scroll is dropped, not queued, so a page is finished before the next
    // begins.
    if (!isScrolling) ScrollSlots(-scrollAmount);
}

void WUI_PickHorse::PriorSLots() {
    if (!isScrolling) ScrollSlots(scrollAmount);
}

void WUI_PickHorse::ScrollSlots(float aTo) {
    Tween::Stop(object());
    // The tween starts from 0, so the last value must too, or the strip would jump at the first
    // step.
    _scrollValue = _scrollLastValue = 0;
    _numScrolledPanel = 0;
    isScrolling = true;

    if (aTo <= 0) {
        return Tween::Value(
            object(), 0, aTo, {}, [this](float value) { onValueChangeNext(value); },
            [this] { OnScrollCompleteNext(); });
    }
    // The spare slot waits on the right, so going back it must first be brought round.
    TurnRing(false);
    // The turn just made counts towards the page. With three visible slots, two more follow while
    // scrolling, and none when the last step is complete.
    Tween::Value(
        object(), 0, aTo, {}, [this](float value) { onValueChangePrior(value); }, [this] { OnScrollCompletePrior(); });
}

void WUI_PickHorse::onValueChange(float newValueNext) {
    // The tween reports the whole distance so far, but the panels need only what was added since
    // the last call, because a turn may have moved one of them meanwhile.
    const float moved = newValueNext - std::exchange(_scrollLastValue, newValueNext);
    for (RectTransform* panel : horsePanels) panel->anchoredPosition.x += moved;
    _scrollValue += moved;
    if (_numScrolledPanel >= numVisibleSlots || std::abs(_scrollValue) < slotStep()) return;
    // One call makes at most one turn and drops what exceeds a step: 250 at a step of 220 loses
    // 30. The panels have still moved the full distance, and FinishScroll makes up any turns that
    // are short.
    TurnRing(std::exchange(_scrollValue, 0.f) < 0);
}

void WUI_PickHorse::FinishScroll(bool forward) {
    while (_numScrolledPanel < numVisibleSlots) TurnRing(forward);
    ChekDisableNext();
    CheckDisablePrior();
    isScrolling = false;
}

// Moves every slot number on by one place and keeps the waiting pictures with their panels. Of
// four slots, waiting slot 2 becomes 1 on a forward turn and slot 0 becomes 3; adding the number
// of slots keeps the remainder from going negative.
void WUI_PickHorse::TurnRing(bool forward) {
    const int step = forward ? 1 : -1, slots = int(horsePanels.size());
    ++_numScrolledPanel;
    _currentIndex += step;
    // At a low frame rate pictures are still waiting, and their slots have just moved on.
    for (int& slot : _requestcameraShot) slot = (slot - step + slots) % slots;
    // Called after the waiting numbers are shifted, since the slot that it queues is already
    // numbered in the new order.
    forward ? SendFirstPanelToEnd() : SendLastPanelToBegin();
}

void WUI_PickHorse::SendFirstPanelToEnd() {
    horsePanels.front()->anchoredPosition = horsePanels.back()->anchoredPosition + Vec2(slotStep(), 0);
    std::ranges::rotate(horsePanels, horsePanels.begin() + 1);
    // Textures turn with the panels, so that the same index still finds a panel and its picture.
    if (!renderTextures.empty()) std::ranges::rotate(renderTextures, renderTextures.begin() + 1);
    _requestcameraShot.push_back(int(horsePanels.size()) - 1);
}

void WUI_PickHorse::SendLastPanelToBegin() {
    // Placed one step left of the first slot before the rotation, while front and back still mean
    // the old order.
    horsePanels.back()->anchoredPosition = horsePanels.front()->anchoredPosition - Vec2(slotStep(), 0);
    std::ranges::rotate(horsePanels, horsePanels.end() - 1);
    if (!renderTextures.empty()) std::ranges::rotate(renderTextures, renderTextures.end() - 1);
    _requestcameraShot.push_back(0);
}

}  // namespace Kestrune
