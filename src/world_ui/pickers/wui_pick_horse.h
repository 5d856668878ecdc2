#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "player_data/horse/horse.h"
#include "world_ui/helpers/bar_scale.h"
#include "world_ui/pickers/panel_highlight.h"

namespace Kestrune {

class Button;
class Camera;

/// Lets the player choose an adult horse from a strip of portraits. The page and the choice are remembered from one
/// opening to the next.
///
/// The slots form a ring that turns as the strip scrolls, and one camera photographs one model for each slot that
/// comes into view. A slot has a button, and the children "BGPanel", "Name", "bg_att" (as wide as a full bar),
/// "Bar_power", "Bar_Stam", "Bar_Fit" and "Bar_Morale".
class WUI_PickHorse : public Component, public PanelHighlight {
public:
    Event<HorsePtr> onPickHorse;
    Event<> onCancel;

    Ref<Camera> cameraPhoto;  ///< Its parent is the photo rig, which is on while the picker is.
    Ref<Object> model;
    std::vector<TexturePtr> renderTextures;       ///< One for each slot.
    std::vector<Ref<RectTransform>> horsePanels;  ///< From left to right; one more than are visible.
    int numVisibleSlots = 3;
    Ref<Button> btnNext, btnPrior, BtnConfirm, BtnCancel;

    static void Show(WUI_PickHorse* aInstance);
    void Hide();

    void NextSlots();
    void PriorSLots();
    void SelectPanel(RectTransform& aSelected);

    void Start() override { SetupButtons(); }
    void Update() override;

private:
    void SetCamaraParentActive(bool aEnable);
    void MyStart();
    void SetupButtons();
    void Confirm();
    HorsePtr HorseIn(int slotIndex) const;
    bool PrepareForShot(int aSlotIndex);
    void SetHorseData(const Horse& aHorse, int aSlotIndex);

    // wui_pick_horse_carousel.cpp
    float slotStep() const { return sizeSlot.x + horizonalGap; }
    void EqualizeSlots();
    void ChekDisableNext();
    void CheckDisablePrior();
    void ScrollSlots(float aTo);
    void onValueChange(float newValueNext);
    void onValueChangeNext(float newValueNext) { onValueChange(newValueNext); }
    void onValueChangePrior(float newValueNext) { onValueChange(newValueNext); }
    void OnScrollCompleteNext() { FinishScroll(true); }
    void OnScrollCompletePrior() { FinishScroll(false); }
    void FinishScroll(bool forward);
    void TurnRing(bool forward);
    void SendFirstPanelToEnd();
    void SendLastPanelToBegin();

    std::vector<HorsePtr> _horses;
    HorsePtr _selectedHorse;
    int _currentIndex = 0;               ///< Of the horse in the first slot.
    std::deque<int> _requestcameraShot;  ///< The slots that wait for a picture.
    bool _takingSHotFlag = false;
    BarScale _bars;
    bool _barsMeasured = false;

    Vec2 sizeSlot;
    float horizonalGap = 0;
    float scrollAmount = 660;
    bool isScrolling = false;
    float _scrollValue = 0;  ///< Since the ring last turned.
    float _scrollLastValue = 0;
    int _numScrolledPanel = 0;
};

}  // namespace Kestrune
