#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

class CanvasGroup;
class FixedJoystick;

/// A button that holds a shared axis at 1 or -1. Given a stick, it copies one of that stick's axes instead, and cuts
/// it off and fades when the stick has been held too long.
class UIAxis : public Widget, public PointerHandler {
public:
    static inline float horizontalValue = 0;
    static inline float verticalValue = 0;
    static inline float horizontalJoyValue = 0;
    static inline float verticalJoyValue = 0;

    Ref<FixedJoystick> joystick;
    float maxJoystickActionTime = 2;
    bool inverseValue = false;
    bool horizontal = true;
    bool releasesBothAxes = true;  ///< Off where one thumb holds the other axis meanwhile.
    float alphaNormal = 0.8f;
    float alphaPressed = 1;
    float alphaMin = 0.1f;

    void OnFadeUpdate(float aValue);
    void OnFadeComplete() { _isFading = false; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void SetAlpha(float alpha);
    void FadeOut();

    Ref<CanvasGroup> _canvasGroup;
    float _joystickStartTime = 0;
    bool _joystickAcion = false;  ///< The stick is deflected.
    bool _isFading = false;
};

}  // namespace Kestrune
