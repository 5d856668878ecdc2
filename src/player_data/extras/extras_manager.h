#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class GCManager;
class UIMgr_MoreApps;
class UIPanel;

/// Keeps only one of the farm's three extra panels out at a time, and starts each one's contents when it has come
/// out. The loader and the score controller, when there are any, are on its own object.
class ExtrasManager : public Component {
public:
    Ref<UIPanel> pnlMoreApps, pnlGameCenter, pnlInfo;
    Ref<Button> btnRateThisApp, btnGameCenter;  ///< Always hidden.
    std::string jsonURl_Android;

    void OnMoreAppsShowOrHide(bool aShow);
    void OnGCShowOrHide(bool aShow);
    void OnInfoShowOrHide(bool aShow);

    // There is no store to ask for a review.
    void AskForReview() {}
    void CHeckASkReview() {}

    void Start() override;

private:
    void Setup();
    void HideAllBut(const UIPanel* kept);

    Ref<GCManager> _gcGamecenter;
    Ref<UIMgr_MoreApps> _uIMgr_MoreApps;
};

}  // namespace Kestrune
