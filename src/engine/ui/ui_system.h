#pragma once

#include <string>
#include <vector>

#include "engine/graphics/overlay.h"

namespace Kestrune {

class Object;

/// A text, or a widget that takes a pointer, as a player finds it on the screen.
struct WidgetView {
    Object* object = nullptr;
    std::string kind;  ///< "text", "button", "input", "toggle", "slider" or "area".
    Rect rect;         ///< Pixels from the lower left corner.
    std::string text;  ///< Without markup; a button's caption.
    bool hit = false;  ///< A tap at its centre would reach it.

    // Of a text.
    float size = 0;  ///< The font's height in pixels.
    bool overflow = false;
    int missingGlyphs = 0;
};

/// What the main loop and the driver ask of the widgets.
namespace UiSystem {

/// Hands this frame's touches, keys and typed text to the widgets.
void DispatchInput();
Overlay BuildOverlay();
/// Whatever is active, not transparent and at least partly on the screen, back to front.
std::vector<WidgetView> Describe();

}  // namespace UiSystem
}  // namespace Kestrune
