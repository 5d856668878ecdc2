/*
 * Finds faults of layout from the UI system's description of the screen. One pass takes each view
 * in turn: texts are checked for legibility and fit, controls for size, edges and overlap.
 * Rectangles come in pixels and are divided by the canvas scale wherever a limit is in units. The
 * check for a tidy screen repeats this at several sizes by setting the engine's screen size, which
 * it puts back afterwards.
 */
#include "support/screen_audit.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/space.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace Kestrune::Testing {
namespace {

constexpr float kSmallestTarget = 56;
constexpr float kSlack = 0.5f;
constexpr float kHarmlessOverlap = 4;  ///< Units by which two controls may share an edge.

bool IsCutByScreen(const WidgetView& view) {
    // What a mask holds, as in a scrolling strip, is meant to be cut.
    if (view.object->GetInParent<Mask>()) return false;
    if (view.object->name == "textHorseName") return false;  // It goes where its horse goes.
    // What remains after taking away the part inside the screen: a button 100 wide that starts at
    // -10 has 90 inside and so 10 cut. Up to one pixel is let pass.
    const Vec2 cut = view.rect.size - Intersection(view.rect, {{}, Screen::size()}).size;
    return std::max(cut.x, cut.y) > 1;
}

bool IsControl(const WidgetView& view) {
    return view.kind != "text" && view.kind != "area";
}

// Climbs from the inner object until it meets the outer one or runs out of parents. An object
// holds itself, and null is held by nothing.
bool Holds(const Object* outer, const Object* inner) {
    while (inner && inner != outer) inner = inner->parent();
    return inner;
}

}  // namespace

std::vector<std::string> ScreenFaults() {
    const float scale = Canvas::scaleFactor();
    const std::vector<WidgetView> views = UiSystem::Describe();
    std::vector<std::string> faults;

    for (const WidgetView& view : views) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} \"{}\" {}", view.object->path(), view.text, fault));
        };
        if (view.kind == "text" && !view.text.empty()) {
            if (view.overflow) report("spills out of its box");
            if (view.missingGlyphs > 0) report("has a character that no font has");
            if (view.size / scale < Text::kSmallestSize - kSlack) report("is too small to read");
            if (IsCutByScreen(view)) report("is partly off the screen");
        }
        if (!IsControl(view)) continue;

        // The shorter side decides. With the slack, 55.5 units still pass.
        if (std::min(view.rect.size.x, view.rect.size.y) / scale < kSmallestTarget - kSlack) {
            report("is too small to tap");
        }
        if (IsCutByScreen(view)) report("is partly off the screen");
        if (view.object->path().starts_with("Coach/")) continue;  // It is meant to lie over any screen.
        // Looks only at the views before this one, so a pair is reported once. A control that
        // cannot be hit skips the loop.
        for (const WidgetView* other = views.data(); view.hit && other != &view; ++other) {
            // A control inside another, such as a button in a tappable panel, is not an overlap.
            if (!IsControl(*other) || !other->hit || Holds(other->object, view.object)) continue;
            const Vec2 shared = Intersection(view.rect, other->rect).size / scale;
            // Both sides of the shared part must pass the limit: a strip of 200 by 3 units is let
            // go, a corner of 5 by 5 is reported.
            if (std::min(shared.x, shared.y) > kHarmlessOverlap) report("overlaps " + other->object->path());
        }
    }
    return faults;
}

void ExpectTidyScreen(const std::string& what) {
    const int width = Screen::width, height = Screen::height;
    for (const auto& size : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
        std::tie(Screen::width, Screen::height) = size;
        for (const std::string& fault : ScreenFaults()) {
            ADD_FAILURE() << fmt::format("{} {} at {}x{}: {}", Scene::name(), what, size.first, size.second, fault);
        }
    }
    // The failures added above do not leave the function, so the old size is restored after them
    // too.
    Screen::width = width;
    Screen::height = height;
}

}  // namespace Kestrune::Testing
