/*
 * Turns the touches into calls on handlers, keeping a Gesture for each finger from its press to
 * its release. DispatchInput takes each touch through press, drag and release in that order, then
 * lets the focused field take typing. Handlers are held by Ref and tested before a call, since one
 * may be gone by the time its event comes.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets.h"

namespace Kestrune {
namespace {

/// What one finger is doing.
struct Gesture {
    Ref<Object> pressed;
    std::vector<Ref<Component>> pressHandlers;  ///< Those that heard of the press, and so will of the release.
    Ref<Object> draggable;
    Vec2 dragFrom;  ///< Where the finger was at the press, and then at the last drag event.
    bool dragging = false;
};

std::map<int, Gesture> gestures;

template <class Handler>
std::vector<Ref<Component>> HandlersOf(const Object* object) {
    // The list is complete before the first handler is called, so a handler that adds or removes
    // components does not upset the walk.
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->components()) {
        if (component->enabled() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
    }
    return handlers;
}

template <class Handler>
void Send(const std::vector<Ref<Component>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    for (Component* component : handlers) {
        if (component) Log::Guarded("widget", [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
}

template <class Handler>
void Send(const Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(HandlersOf<Handler>(object), method, event);
}

Object* TouchedAt(Vec2 pixel) {
    const auto widgets = ListShownWidgets(Purpose::touch);
    const ShownWidget* topmost = TopmostAt(widgets, pixel);
    // A topmost widget that is not interactable yields null and not the widget beneath it, so it
    // blocks the touch.
    return topmost && topmost->interactable ? topmost->object : nullptr;
}

void Press(const Touch& touch) {
    Object* touched = TouchedAt(touch.position);
    Object* pressed = NearestWith<PointerHandler>(touched);
    // The field loses its focus before the pressed widget hears of the press. A press on the field
    // itself leaves the focus alone.
    if (InputField* field = InputField::focused(); field && &field->object() != pressed) {
        Log::Guarded("widget", [field] { field->Blur(); });
    }

    // Press and drag are looked up separately from the same touch, so a button may take the press
    // while a list round it takes the drag.
    const Gesture& gesture = gestures[touch.id] = {pressed, HandlersOf<PointerHandler>(pressed),
                                                   NearestWith<DragHandler>(touched), touch.position};
    Send(gesture.pressHandlers, &PointerHandler::OnPointerDown, {touch.position});
}

void Drag(Gesture& gesture, const Touch& touch) {
    const DragHandler* handler = gesture.draggable ? Running<DragHandler>(*gesture.draggable) : nullptr;
    const PointerEvent event{touch.position, touch.position - gesture.dragFrom, gesture.draggable};
    // Without a running handler, nothing is sent, but the gesture lives on until the release.
    if (!handler || event.delta == Vec2(0)) return;

    if (!gesture.dragging) {
        // `dragFrom` stays at the press until the threshold is passed, so slow movement adds up
        // and the first event carries the whole way. A threshold of 10 at a scale of 2 means 20
        // pixels.
        if (Length(event.delta) < handler->dragThreshold() * Canvas::scaleFactor()) return;
        gesture.dragging = true;
        Send(gesture.draggable, &DragHandler::OnBeginDrag, event);
    }
    gesture.dragFrom = touch.position;
    Send(gesture.draggable, &DragHandler::OnDrag, event);
}

void Release(const Gesture& gesture, const Touch& touch) {
    Object* touched = TouchedAt(touch.position);
    const PointerEvent event{touch.position, {}, gesture.dragging ? gesture.draggable.get() : nullptr};

    Send(gesture.pressHandlers, &PointerHandler::OnPointerUp, event);
    if (gesture.dragging) {
        // The drop is sent before the drag's end, and only while the dragged object still exists.
        if (gesture.draggable) Send(NearestWith<DropHandler>(touched), &DropHandler::OnDrop, event);
        Send(gesture.draggable, &DragHandler::OnEndDrag, event);
    } else if (gesture.pressed == NearestWith<PointerHandler>(touched)) {
        // A press and a lift that both find no handler also match, but then the list is empty and
        // nothing is sent.
        Send(gesture.pressHandlers, &PointerHandler::OnPointerClick, event);
    }
}

}  // namespace

void UiSystem::DispatchInput() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::began) Press(touch);
        const auto gesture = gestures.find(touch.id);
        // A finger whose press was not seen here has no gesture and is passed over.
        if (gesture == gestures.end()) continue;

        // This runs in every phase: right after a press the delta is 0 and nothing is sent, while
        // a last movement at the release still counts before the drop.
        Drag(gesture->second, touch);
        // The gesture leaves the map before its handlers run, so the entry is gone whatever they
        // do.
        if (touch.phase == TouchPhase::ended) Release(gestures.extract(gesture).mapped(), touch);
    }
    // Typing comes after the touches, so a field that lost its focus to a press takes none.
    if (InputField* field = InputField::focused()) Log::Guarded("widget", [field] { field->TakeTyping(); });
}

}  // namespace Kestrune
