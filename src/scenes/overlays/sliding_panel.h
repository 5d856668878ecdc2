#pragma once

#include "scenes/kit/kit.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune::Kit {

enum class Edge { left, right, top, bottom };

/// A cream panel that waits beyond an edge of the screen and slides to `shown`, which must not stretch. Add its
/// contents to it. It starts active and hidden: give it a `btnShow`, set `showOnStart`, or call `StartShow`.
UIPanel& AddSlidingPanel(Parent canvas, std::string name, Place shown, Edge from);

/// The same for any widget that has no children yet.
UIPanel& MakeSliding(Widget& widget, Edge from);

/// Gives the scene its typewriter, unless it has one. The message box and the tips do so themselves.
void AddTextWriter();

}  // namespace Kestrune::Kit
