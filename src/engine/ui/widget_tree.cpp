/*
 * Flattens the trees of all active canvases into one list, parents before children, so that list
 * order is drawing order. Collect passes a ShownWidget down by value, so that each object narrows
 * or tints only its own subtree. Touches read the same list from its end through TopmostAt.
 */
#include "engine/ui/widget_tree.h"

#include "engine/core/device.h"
#include "engine/scene/active_list.h"
#include "engine/ui/widgets.h"

namespace Kestrune {
namespace {

constexpr float kLeastAlpha = 0.004f;
constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{0.84f, 0.84f, 0.84f, 1};

void AddLooks(ShownWidget& widget) {
    float scale = 1;
    if (const auto* rect = widget.object->Get<RectTransform>()) scale = rect->drawnScale;
    if (const auto* control = Running<Control>(*widget.object)) {
        if (!control->interactable) {
            widget.dimmed = true;
        } else if (control->looksPressed()) {
            widget.tint = widget.tint * kPressedTint;
            scale *= kPressedScale;
        }
    }
    // Collect derives the children's spaces from this one, so they shrink along: a drawnScale of
    // 0.8 on a pressed control gives 0.76.
    if (scale != 1) widget.space = widget.space.ScaledAboutCentre(scale);
}

void Collect(ShownWidget widget, Purpose purpose, std::vector<ShownWidget>& all) {
    const Object& object = *widget.object;
    if (const auto* group = Running<CanvasGroup>(object)) {
        widget.tint.a *= group->alpha;
        widget.interactable &= group->interactable;
        widget.blocksRaycasts &= group->blocksRaycasts;
        // Returning before the push hides the whole subtree, from touches as well.
        if (widget.tint.a < kLeastAlpha) return;
    }
    if (purpose == Purpose::drawing) AddLooks(widget);
    all.push_back(widget);

    // The object is already listed with the old clip, so a mask cuts its descendants but not
    // itself. A turned mask cuts by its bounds on the screen.
    if (Running<Mask>(object)) {
        const auto* image = object.Get<Image>();
        const Rect opening = image ? image->FilledPart(widget.space.rect) : widget.space.rect;
        widget.clip = Intersection(widget.clip, widget.space.Bounds(opening));
        if (!HasArea(widget.clip)) return;
    }
    for (Object* child : object.children()) {
        // A nested canvas is listed from ListShownWidgets with its own sort order; descending here
        // too would list it twice.
        if (!child->activeSelf() || child->Get<Canvas>()) continue;
        ShownWidget below = widget;
        below.object = child;
        below.space = widget.space.OfChild(*child);
        Collect(below, purpose, all);
    }
}

}  // namespace

bool ShownWidget::hasHandler() const {
    return Running<PointerHandler>(*object) || Running<DragHandler>(*object) || Running<DropHandler>(*object);
}

// Ignores `interactable`: a widget that is switched off still stops the finger from reaching what
// lies behind.
bool ShownWidget::Catches(Vec2 pixel) const {
    if (!blocksRaycasts || !clip.Contains(pixel) || !space.rect.Contains(space.ToLocal(pixel))) return false;
    const auto* graphic = Running<Graphic>(*object);
    return (graphic && graphic->raycastTarget) || hasHandler();
}

std::vector<ShownWidget> ListShownWidgets(Purpose purpose) {
    std::vector<Canvas*> canvases = ActiveList<Canvas>::all();
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->serial()); });

    std::vector<ShownWidget> all;
    for (const Canvas* canvas : canvases) {
        Collect({&canvas->object(), Space::OfScreen(), {{}, Screen::size()}}, purpose, all);
    }
    return all;
}

// The result points into `widgets`, so it lasts only as long as that vector stays unchanged. Null
// means that nothing catches the pixel.
const ShownWidget* TopmostAt(const std::vector<ShownWidget>& widgets, Vec2 pixel) {
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (widget->Catches(pixel)) return &*widget;
    }
    return nullptr;
}

}  // namespace Kestrune
