#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace Kestrune {

class RectTransform;

/// Marks one of a picker's panels by the colour of its child image "BGPanel".
class PanelHighlight {
public:
    Color selectedPanelColor;

protected:
    /// The panel that had the highlight gets its colour back. Null highlights none.
    void Highlight(RectTransform* panel);
    RectTransform* highlighted() const { return _selectedPanel; }

private:
    Ref<RectTransform> _selectedPanel;
    Color _orignalPanelColor;
};

}  // namespace Kestrune
