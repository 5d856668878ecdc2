/*
 * Fills the horse picker's slots and photographs their horses. Each Show fetches the horses anew
 * and queues every slot; Update then works through the queue, setting up the slot, the model and
 * the camera in one frame and holding them for the next. A slot number counts from the left of the
 * strip, and HorseIn adds it to the index of the first horse shown. The chosen horse is kept apart
 * from its panel, since panels change horses as the ring turns.
 */
#include "world_ui/pickers/wui_pick_horse.h"

#include "engine/graphics/camera.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

template <class T>
T* PartOf(const Object& slot, std::string_view name) {
    // A slot without the named child gives null, which the callers pass on to the text and bar
    // helpers.
    const Object* part = slot.FindDeep(name);
    return part ? part->Get<T>() : nullptr;
}

}  // namespace

void WUI_PickHorse::Show(WUI_PickHorse* aInstance) {
    if (!aInstance) return;
    aInstance->SetCamaraParentActive(true);
    aInstance->object().SetActive(true);
    aInstance->MyStart();
}

void WUI_PickHorse::Hide() {
    SetCamaraParentActive(false);
    object().SetActive(false);
}

void WUI_PickHorse::SetCamaraParentActive(bool aEnable) {
    if (!cameraPhoto) return;
    // The rig stays on from Show to Hide, while Update switches the camera itself on and off
    // within it. A camera without a parent is switched directly.
    Object& camera = cameraPhoto->object();
    (camera.parent() ? *camera.parent() : camera).SetActive(aEnable);
}

void WUI_PickHorse::MyStart() {
    const ProfileData& profile = ProfileData::instance();
    _horses = profile.GetNotCalfHorses(true, true);
    for (const HorsePtr& horse : _horses) horse->CalculeAttrs(profile.estimatedServerTime());
    // A horse that has left the list since the last opening must not be confirmed.
    if (std::ranges::count(_horses, _selectedHorse) == 0) _selectedHorse = nullptr;

    // The step between slots is measured here, before any scroll can use it.
    EqualizeSlots();
    ChekDisableNext();
    CheckDisablePrior();
    // Requests left from an earlier opening are dropped, as every slot is queued again below.
    _requestcameraShot.clear();
    _takingSHotFlag = false;
    for (int slot = 0; slot < std::ssize(horsePanels); ++slot) _requestcameraShot.push_back(slot);
}

void WUI_PickHorse::SetupButtons() {
    using enum ESoundClipType;
    BindButton(BtnConfirm, *this, none, [this] { Confirm(); });
    BindButton(BtnCancel, *this, buttonCancel, [this] {
        Hide();
        onCancel.Raise();
    });
    BindButton(btnNext, *this, none, [this] { NextSlots(); });
    BindButton(btnPrior, *this, none, [this] { PriorSLots(); });
    for (const Ref<RectTransform>& panel : horsePanels) {
        // The button holds its panel and not a slot number, because the number changes with each
        // turn of the ring.
        BindButton(panel->object().Get<Button>(), *this, buttonSelection, [this, panel] { SelectPanel(*panel); });
    }
}

void WUI_PickHorse::Confirm() {
    if (!_selectedHorse) return;
    PlayWorldSound(ESoundClipType::button1);
    Hide();
    onPickHorse.Raise(_selectedHorse);
}

HorsePtr WUI_PickHorse::HorseIn(int slotIndex) const {
    const int index = _currentIndex + slotIndex;
    // The last page may have fewer horses than slots: with 5 horses and the first slot at index 3,
    // slot 2 asks for index 5 and gets null.
    return index >= 0 && index < std::ssize(_horses) ? _horses[index] : nullptr;
}

void WUI_PickHorse::SelectPanel(RectTransform& aSelected) {
    const auto slot = std::ranges::find(horsePanels, &aSelected, &Ref<RectTransform>::get);
    const HorsePtr horse = HorseIn(int(slot - horsePanels.begin()));
    if (!horse) return;
    _selectedHorse = horse;
    Highlight(&aSelected);
}

void WUI_PickHorse::Update() {
    // The camera keeps its aim for a second frame, in which the picture is taken.
    if (std::exchange(_takingSHotFlag, false)) return;
    // Reached only after the second frame of the last picture, so the camera is not switched off
    // too early. Four filled slots take eight frames.
    if (_requestcameraShot.empty()) {
        SetActive(cameraPhoto, false);
        SetActive(model, false);
        return;
    }
    _takingSHotFlag = PrepareForShot(_requestcameraShot.front());
    _requestcameraShot.pop_front();
}

bool WUI_PickHorse::PrepareForShot(int aSlotIndex) {
    RectTransform& panel = *horsePanels[aSlotIndex];
    // A slot without a texture to draw into counts as empty and is hidden. Returning false spares
    // it the second frame.
    const HorsePtr horse = aSlotIndex < std::ssize(renderTextures) ? HorseIn(aSlotIndex) : nullptr;
    panel.object().SetActive(horse != nullptr);
    if (!horse) return false;

    // The highlight belongs to the chosen horse, whichever slot shows it.
    if (horse == _selectedHorse) {
        Highlight(&panel);
    } else if (highlighted() == &panel) {
        // The panel took its highlight along when the ring gave it another horse.
        Highlight(nullptr);
    }
    SetHorseData(*horse, aSlotIndex);
    SetActive(model, true);
    WUI_Util::SetupHorseDetail(model, horse.get());
    if (cameraPhoto) cameraPhoto->targetTexture = renderTextures[aSlotIndex];
    SetActive(cameraPhoto, true);
    return true;
}

void WUI_PickHorse::SetHorseData(const Horse& aHorse, int aSlotIndex) {
    const Object& slot = horsePanels[aSlotIndex]->object();
    // The first slot filled sets the scale for the bars of all slots, and it is not measured
    // again.
    if (!std::exchange(_barsMeasured, true)) _bars.Measure(PartOf<Image>(slot, "bg_att"));
    if (!slot.FindDeep("Name")) return;
    WUI_Util::SetText(PartOf<Text>(slot, "Name"), aHorse.name);
    _bars.ShowAttribute(PartOf<Image>(slot, "Bar_power"), aHorse.impulse);
    _bars.ShowStamina(PartOf<Image>(slot, "Bar_Stam"), aHorse.stamina);
    _bars.ShowPercent(PartOf<Image>(slot, "Bar_Fit"), aHorse.conditionCalc());
    _bars.ShowPercent(PartOf<Image>(slot, "Bar_Morale"), aHorse.confidenceCalc());
}

}  // namespace Kestrune
