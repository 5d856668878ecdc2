#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

enum class AxisOptions { Both, Horizontal, Vertical };

/// The on-screen stick. Each axis reads -1..1; a snapped one reads -1, 0 or 1.
class Joystick : public Widget, public PointerHandler, public DragHandler {
public:
    float handleRange = 1;  ///< How far the handle travels, in radii of the base.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    bool forceSnapXFalse = false;  ///< Horses are steered without snapping.

    float Horizontal() const { return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }
    float Vertical() const { return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// Both drop the sign.
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    /// A running rider is steered without snapping, a walking one with.
    void SetRiderIsRuning(bool running);
    bool riderIsRuning() const { return _riderIsRuning; }

    void Awake() override;
    void OnDestroy() override { OnPointerUp({}); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float dragThreshold() const override { return 0; }

protected:
    /// Applies the dead zone, and limits the input to a length of 1.
    virtual void HandleInput(float magnitude, Vec2 normalised);
    /// Where a base that moves must be anchored to lie under a pixel.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition) const;

private:
    void ChooseSnapping();
    /// Drops the axis that the stick does not report.
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;

    Vec2 _input;
    float _originalDeadZone = 0;
    bool _originalSnapX = false;
    bool _originalSnapY = false;
    bool _riderIsRuning = false;
};

/// A stick whose base stays where it is.
class FixedJoystick : public Joystick {};

}  // namespace Kestrune
