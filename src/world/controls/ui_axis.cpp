/*
 * Feeds shared static axis values from buttons or from a stick. Buttons write on pointer events;
 * with a stick set, those events are ignored and Update copies the stick's axis instead. Both ways
 * share one opacity, which a running fade would overwrite, so SetAlpha stops the fade first.
 */
#include "world/controls/ui_axis.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "world/controls/joystick.h"

namespace Kestrune {

void UIAxis::Awake() {
    _canvasGroup = object().GetOrAdd<CanvasGroup>();
    SetAlpha(alphaNormal);
}

void UIAxis::OnDestroy() {
    // A finger that is down when the scene goes must not steer in the next one.
    horizontalValue = verticalValue = horizontalJoyValue = verticalJoyValue = 0;
}

void UIAxis::Update() {
    if (!joystick) return;
    float value = horizontal ? joystick->Horizontal() : joystick->Vertical();
    if (value == 0) {
        if (std::exchange(_joystickAcion, false)) SetAlpha(alphaNormal);
    } else if (!std::exchange(_joystickAcion, true)) {
        // Stored only as the deflection begins, so moving a held stick does not extend its time.
        _joystickStartTime = Time::time();
    } else if (Time::time() > _joystickStartTime + maxJoystickActionTime) {
        // The stick still counts as deflected, so the axis stays cut off until it returns to 0.
        value = 0;
        FadeOut();
    }
    (horizontal ? horizontalJoyValue : verticalJoyValue) = value;
}

void UIAxis::OnPointerDown(const PointerEvent&) {
    if (joystick) return;
    (horizontal ? horizontalValue : verticalValue) = inverseValue ? -1 : 1;
    SetAlpha(alphaPressed);
}

void UIAxis::OnPointerUp(const PointerEvent&) {
    if (joystick) return;
    // With releasesBothAxes, lifting a horizontal button clears the vertical axis too; otherwise
    // just its own.
    if (horizontal || releasesBothAxes) horizontalValue = 0;
    if (!horizontal || releasesBothAxes) verticalValue = 0;
    SetAlpha(alphaNormal);
}

void UIAxis::SetAlpha(float alpha) {
    if (std::exchange(_isFading, false)) Tween::Stop(object());
    _canvasGroup->alpha = alpha;
}

void UIAxis::FadeOut() {
    constexpr float kFadeSeconds = 0.4f;
    // Update asks for the fade in each frame past the limit, so one that is running or finished
    // must not start again.
    if (_isFading || _canvasGroup->alpha == alphaMin) return;
    _isFading = true;
    Tween::Value(
        object(), _canvasGroup->alpha, alphaMin, {kFadeSeconds}, [this](float alpha) { OnFadeUpdate(alpha); },
        [this] { OnFadeComplete(); });
}

void UIAxis::OnFadeUpdate(float aValue) {
    _canvasGroup->alpha = aValue;
}

}  // namespace Kestrune
