/*
 * Gives the panel that loses the highlight its own colour back, then remembers the new panel's
 * colour and paints it as selected.
 */
#include "world_ui/pickers/panel_highlight.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void PanelHighlight::Highlight(RectTransform* panel) {
    constexpr std::string_view kBackground = "BGPanel";
    // This comes before the new colour is read; otherwise highlighting the same panel twice would
    // save the highlight colour as its own.
    if (_selectedPanel) WUI_Util::SetColorChildImage(&_selectedPanel->object(), kBackground, _orignalPanelColor);
    _selectedPanel = panel;
    if (!panel) return;
    _orignalPanelColor = WUI_Util::GetColorChildImage(&panel->object(), kBackground);
    WUI_Util::SetColorChildImage(&panel->object(), kBackground, selectedPanelColor);
}

}  // namespace Kestrune
