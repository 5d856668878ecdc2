#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

class ExtrasManager;
class Moreapps;

/// The farm's extras, in a group that fills `canvas`: three round buttons in a column that begins at `firstButton`
/// (best 60 by 60, by the right edge), and the more-apps, score and information panels that they slide in.
ExtrasManager& AddExtras(Kit::Parent canvas, Kit::Place firstButton);

/// The main menu's more-apps and score panels, which slide in from the left, and their two buttons, in a row that
/// begins at `firstButton`.
Moreapps& AddSidePanels(Kit::Parent canvas, Kit::Place firstButton);

}  // namespace Kestrune
