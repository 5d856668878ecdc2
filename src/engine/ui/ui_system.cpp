/*
 * Turns the back-to-front list from ListShownWidgets into an Overlay to draw, or into a
 * description of the texts and touchable widgets in view. BuildOverlay lists with the drawing
 * looks and paints in list order, so later widgets cover earlier ones. Describe lists without
 * those looks and asks TopmostAt what a tap at each widget's centre would meet.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/overlay_painter.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets.h"

namespace Kestrune {
namespace {

constexpr float kLongestShadow = 32;  ///< Units by which a graphic may reach out of its rectangle.

// The fade multiplies the tint handed down: at a tint alpha of 0.5, a dimmed text ends at 0.4 and
// a dimmed picture at 0.25.
Color TintOf(const ShownWidget& widget, const Graphic& graphic) {
    if (!widget.dimmed) return widget.tint;
    // Words fade less than pictures, so that they can still be read.
    return widget.tint *
           (dynamic_cast<const Text*>(&graphic) ? kWhite.WithAlpha(0.8f) : Color{0.85f, 0.82f, 0.8f, 0.5f});
}

Overlay PaintAll(const std::vector<ShownWidget>& widgets) {
    OverlayPainter painter;
    for (const ShownWidget& widget : widgets) {
        const auto* graphic = Running<Graphic>(*widget.object);
        if (!graphic) continue;
        if (const auto* mask = Running<Mask>(*widget.object); mask && !mask->showMaskGraphic) continue;

        const Rect rect = widget.space.rect;
        // The margin is in the widget's own units, on both sides: a rect from 0 to 100 is tested
        // from -32 to 132. Testing the bare rect would drop shadows that still reach into the
        // clip.
        const Rect reach = widget.space.Bounds({rect.min - kLongestShadow, rect.size + 2 * kLongestShadow});
        if (!HasArea(Intersection(reach, widget.clip))) continue;
        painter.Begin(widget.space, widget.clip, TintOf(widget, *graphic));
        graphic->Paint(painter, rect);
    }
    return painter.Finish();
}

bool IsAtOrBelow(const Object* object, const Object* ancestor) {
    while (object && object != ancestor) object = object->parent();
    return object;
}

const ShownWidget* TopmostAtCentre(const std::vector<ShownWidget>& widgets, const ShownWidget& widget) {
    return TopmostAt(widgets, widget.space.ToScreen(widget.space.rect.centre()));
}

WidgetView DescribeHandler(const std::vector<ShownWidget>& widgets, const ShownWidget& widget) {
    Object& object = *widget.object;
    WidgetView view{&object, "area", widget.space.Bounds(widget.space.rect)};
    // The last match wins. A kind that stays "area" gets no caption, even with a Text among its
    // children.
    if (object.Get<Button>()) view.kind = "button";
    if (object.Get<Toggle>()) view.kind = "toggle";
    if (object.Get<Slider>()) view.kind = "slider";
    if (const auto* field = object.Get<InputField>()) {
        view.kind = "input";
        view.text = field->text();
    } else if (const auto* caption = object.GetInChildren<Text>(); caption && view.kind != "area") {
        view.text = caption->plainText();
    }

    const ShownWidget* topmost = TopmostAtCentre(widgets, widget);
    const auto* control = Running<Control>(object);
    // What lies on top may be a child, such as a caption. With a Control, the nearest
    // PointerHandler from there up must be this object, or a nested one would take the tap.
    view.hit = topmost && topmost->interactable && IsAtOrBelow(topmost->object, &object) &&
               (!control || (control->interactable && NearestWith<PointerHandler>(topmost->object) == &object));
    return view;
}

// `widget` must be an element of `widgets`, not a copy: `topmost <= &widget` compares places in
// that vector, where a higher address is nearer the front.
WidgetView DescribeText(const std::vector<ShownWidget>& widgets, const ShownWidget& widget, const Text& text) {
    const ShownWidget* topmost = TopmostAtCentre(widgets, widget);
    return {.object = widget.object,
            .kind = "text",
            .rect = widget.space.Bounds(widget.space.rect),
            .text = text.plainText(),
            .hit = widget.clip.Contains(widget.space.ToScreen(widget.space.rect.centre())) &&
                   (!topmost || topmost <= &widget),
            .size = float(text.fittedSize()) * Length(widget.space.yAxis),
            .overflow = text.overflows(),
            .missingGlyphs = text.missingGlyphs()};
}

}  // namespace

Overlay UiSystem::BuildOverlay() {
    const auto widgets = ListShownWidgets(Purpose::drawing);
    Overlay overlay = PaintAll(widgets);
    // A full atlas first drops what earlier screens left in it, and grows only if this screen alone fills it.
    for (const bool grow : {false, true, true}) {
        if (!Atlas::Get().overflowed()) break;
        Atlas::Get().Clear(grow);
        overlay = PaintAll(widgets);
    }
    return overlay;
}

std::vector<WidgetView> UiSystem::Describe() {
    const auto widgets = ListShownWidgets(Purpose::touch);
    std::vector<WidgetView> views;
    for (const ShownWidget& widget : widgets) {
        if (!HasArea(widget.visibleRect())) continue;
        if (widget.hasHandler()) views.push_back(DescribeHandler(widgets, widget));
        // An object with both a handler and a text yields two views.
        if (const auto* text = Running<Text>(*widget.object); text && text->color.a > 0) {
            views.push_back(DescribeText(widgets, widget, *text));
        }
    }
    return views;
}

}  // namespace Kestrune
