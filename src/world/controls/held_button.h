#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

/// A riding control, which answers as the finger lands instead of when it lifts.
class HeldButton : public Widget, public PointerHandler {
public:
    Event<> onPress;
    Event<> onHeld;  ///< In every frame in which a finger is on it.

    void OnPointerDown(const PointerEvent&) override {
        ++_fingers;
        onPress.Raise();
    }
    void OnPointerUp(const PointerEvent&) override { --_fingers; }
    void Update() override {
        if (_fingers > 0) onHeld.Raise();
    }

private:
    int _fingers = 0;
};

}  // namespace Kestrune
