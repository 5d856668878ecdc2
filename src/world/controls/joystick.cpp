/*
 * Turns the place of a finger on the base into an input vector, and moves the handle to match. A
 * press first chooses the snapping for the current world state and then counts as a drag, so a
 * touch without movement steers too. The raw vector is stored, and snapping is applied when an
 * axis is read, so a change of snapping acts at once on a held stick.
 */
#include "world/controls/joystick.h"

#include "engine/core/log.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "world/cameras/cam_pan.h"
#include "world/manager/world_manager.h"

namespace Kestrune {

void Joystick::Awake() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    // Taken after SetDeadZone has dropped the sign. ChooseSnapping goes back to these three
    // values.
    _originalDeadZone = deadZone;
    _originalSnapX = snapX;
    _originalSnapY = snapY;
    if (!object().GetInParent<Canvas>()) Log::Error("The Joystick is not placed inside a canvas");

    if (background) {
        // Moving the pivot alone would shift the base, so its position moves along: pivot 0 and
        // size 200 add 100. OnDrag needs the centred pivot, as it measures from there.
        background->anchoredPosition += (Vec2(0.5f) - background->pivot) * background->sizeDelta;
        background->pivot = Vec2(0.5f);
    }
    if (handle) {
        handle->anchorMin = handle->anchorMax = handle->pivot = Vec2(0.5f);
        handle->anchoredPosition = {};
    }
}

void Joystick::SetRiderIsRuning(bool running) {
    _riderIsRuning = running;
    // This holds until the next press, when ChooseSnapping decides again; the stored flag lets it
    // keep a runner unsnapped.
    snapX = !running;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    ChooseSnapping();
    CamPAN::lockMove2 = true;
    OnDrag(event);
}

void Joystick::ChooseSnapping() {
    const WorldManager* world = WorldManager::instance;
    if (!world) return;
    const bool onFoot = world->GetState() == EWorldState::rider;
    if (const CamPAN* orbit = world->vCamFreeLook ? world->vCamFreeLook->object().Get<CamPAN>() : nullptr) {
        const bool looksAround = onFoot && orbit->enabled();
        if (!looksAround) deadZone = _originalDeadZone;
        snapX = _originalSnapX && !looksAround;
        snapY = _originalSnapY && !looksAround;
    }
    // The order matters: this overrides the choice made for the orbit camera, and the running
    // rider comes last.
    if (world->GetState() == EWorldState::world) snapX = _originalSnapX && !forceSnapXFalse;
    if (onFoot && _riderIsRuning) snapX = false;
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!background) return;
    const Vec2 radius = background->size() / 2.f;
    _input = background->ScreenToLocal(event.position) / radius;
    // Comes before the length is taken, so that a dropped axis cannot lift the input over the dead
    // zone.
    FormatInput();

    const float length = Length(_input);
    // With a radius of 100, a finger 150 to the right gives a length of 1.5, which HandleInput
    // cuts to 1. A length of 0 must not be divided by.
    HandleInput(length, length > 0 ? _input / length : Vec2());
    if (handle) handle->anchoredPosition = _input * radius * handleRange;
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal) _input.y = 0;
    if (axisOptions == AxisOptions::Vertical) _input.x = 0;
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    if (magnitude <= deadZone) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalised;
    }
}

void Joystick::OnPointerUp(const PointerEvent&) {
    CamPAN::lockMove2 = false;
    _input = {};
    if (handle) handle->anchoredPosition = {};
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    constexpr float kHalfOctant = 22.5f;
    if (axisOptions == AxisOptions::Both) {
        // 0 is level and 90 is upright. At 10 degrees above level the vertical axis reads 0; at 30
        // both axes read a full step, which makes a diagonal; above 67.5 the horizontal one reads
        // 0.
        const float offHorizontal = std::abs(Angle(Vec3(_input, 0), kUp) - 90);
        const bool across =
            snapAxis == AxisOptions::Horizontal ? offHorizontal > 90 - kHalfOctant : offHorizontal < kHalfOctant;
        if (across) return 0;
    }
    return glm::sign(value);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
    if (!background) return {};
    const RectTransform& own = rectTransform();
    // Changes the origin from this widget's pivot to the base's anchor. With pivot 0.5 and anchor
    // 0, half the size is added.
    return own.ScreenToLocal(screenPosition) + (own.pivot - background->anchorMax) * own.size();
}

}  // namespace Kestrune
