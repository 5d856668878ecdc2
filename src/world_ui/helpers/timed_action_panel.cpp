/*
 * Finds a panel's mask by name once, then shows progress by setting the mask's width. Until
 * FindTimeBar has found it, ShowProgress changes nothing and gives false.
 */
#include "world_ui/helpers/timed_action_panel.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"

namespace Kestrune {

void TimedActionPanel::FindTimeBar() {
    if (!panelAction || barTime) return;
    for (Mask* mask : panelAction->object().GetAllInChildren<Mask>(Inactive::include)) {
        if (Strings::Lower(mask->object().name) != "barramask") continue;
        barTime = mask->rectTransform();
        // The full width is the image's, not the mask's; at 800 a share of 0.5 sets 400.
        if (const Image* bar = mask->object().GetInChildren<Image>()) maxWidthBarTime = bar->rectTransform().width();
        return;
    }
}

bool TimedActionPanel::ShowProgress(float share) {
    if (barTime) barTime->SetWidth(maxWidthBarTime * share);
    return barTime;
}

void TimedActionPanel::ShowDoneMark() const {
    Canvas* canvas = panelAction ? panelAction->object().GetInParent<Canvas>() : nullptr;
    if (canvas && donePrefab) Object::Instantiate("Done", donePrefab, &canvas->object());
}

}  // namespace Kestrune
