#pragma once

#include "engine/math/math.h"

/// Interfaces through which a component hears of fingers, each of which is followed on its own.
///
/// A finger lands on the topmost graphic or handler under it. Each kind of event then goes to the nearest object, on
/// or above that one, with a running handler of the kind, and to all such handlers of that object. An object with a
/// handler takes touches in its whole rectangle and needs no image.
namespace Kestrune {

class Object;

struct PointerEvent {
    Vec2 position;                  ///< Pixels from the lower left corner.
    Vec2 delta;                     ///< Pixels since the last event of the drag.
    Object* pointerDrag = nullptr;  ///< What the finger drags, if anything.
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever the finger is by then, and also when the widget has been hidden meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted over the widget that it pressed, and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    /// After the drop, if there is one.
    virtual void OnEndDrag(const PointerEvent&) {}
    /// How far a finger moves, in canvas units, before it drags. A stick wants 0.
    virtual float dragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag ended over this widget.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace Kestrune
