/*
 * Turns finger events into clicks, switches and slider positions. A click reaches the subclass
 * through `Clicked`, while a slider follows presses and drags through `SetValue`. Toggle and
 * slider raise their event once the new state and its visuals are in place, and not when the value
 * stays the same.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Kestrune {

void Control::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    // Counted around `Clicked`, so a sound begun by one of its listeners counts too.
    const int soundsBefore = AudioSource::soundsBegun();
    Clicked();
    if (AudioSource::soundsBegun() == soundsBefore) onSilentClick.Raise();
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    SetActive(checkMark, on);
    onValueChanged.Raise(on);
}

void Toggle::Awake() {
    SetActive(checkMark, _isOn);
}

void Slider::SetValue(float value) {
    const float before = _value;
    _value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);

    // Runs for an unchanged value too, since `Awake` passes the current one to place fill and
    // handle. From 0 to 10 in whole numbers, 2.6 becomes 3 and a share of 0.3.
    const float share = InverseLerp(minValue, maxValue, _value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const RectTransform& track = handle ? handle->object().parent()->GetOrAdd<RectTransform>() : rectTransform();
    const Rect way = track.rect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(way.min.x, way.max().x, track.ScreenToLocal(event.position).x)));
}

}  // namespace Kestrune
