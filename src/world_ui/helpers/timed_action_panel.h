#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class RectTransform;

/// The panel that a component shows while an action takes its time. Its bar is a mask named "barramask", in any case,
/// that uncovers the image below it.
class TimedActionPanel {
public:
    Ref<RectTransform> panelAction;
    Template donePrefab;  ///< Made on the panel's canvas when the action is finished. It removes itself.

protected:
    void FindTimeBar();
    /// Gives false when there is no bar.
    bool ShowProgress(float share);
    void ShowDoneMark() const;

private:
    Ref<RectTransform> barTime;
    float maxWidthBarTime = 800;
};

}  // namespace Kestrune
