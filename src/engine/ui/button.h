#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

/// A widget that is worked with a finger. With all that is below it, it is drawn pressed while held and dimmed while
/// it is not interactable.
class Control : public Widget, public PointerHandler {
public:
    bool interactable = true;

    /// Raised after a click during which no sound began, so that every control can be heard, and none twice.
    static inline Event<> onSilentClick;

    virtual bool looksPressed() const { return _fingers > 0; }

    void OnPointerDown(const PointerEvent&) override { ++_fingers; }
    void OnPointerUp(const PointerEvent&) override { --_fingers; }
    void OnPointerClick(const PointerEvent&) final;

protected:
    virtual void Clicked() {}

private:
    int _fingers = 0;
};

class Button : public Control {
public:
    Event<> onClick;

private:
    void Clicked() override { onClick.Raise(); }
};

class Toggle : public Control {
public:
    Ref<Object> checkMark;  ///< Active while it is on.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);

    void Awake() override;

private:
    void Clicked() override { SetIsOn(!_isOn); }

    bool _isOn = false;
};

/// A value picked along a horizontal track.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Its anchors follow the value; its parent's width is the way it travels.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);

    bool looksPressed() const override { return false; }
    void Awake() override { SetValue(_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 0; }

private:
    float _value = 0;
};

}  // namespace Kestrune
