/*
 * Links the farm's three extra panels through their show-or-hide events: when one comes out, the
 * others are told to hide, and the loader or score controller behind it, if any, is initialised.
 * Missing panels and controllers are skipped.
 */
#include "player_data/extras/extras_manager.h"

#include "engine/scene/object.h"
#include "player_data/extras/gc_manager.h"
#include "player_data/extras/more_apps_loader.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {

void ExtrasManager::Start() {
    _gcGamecenter = object().Get<GCManager>();
    _uIMgr_MoreApps = object().Get<UIMgr_MoreApps>();
    // Comes after the lookups, because Setup hands the URL to the loader they find.
    Setup();
}

void ExtrasManager::Setup() {
    if (_uIMgr_MoreApps) _uIMgr_MoreApps->jsonURL = jsonURl_Android;
    if (pnlMoreApps) pnlMoreApps->onShowOrHide.Add(this, &ExtrasManager::OnMoreAppsShowOrHide);
    if (pnlGameCenter) pnlGameCenter->onShowOrHide.Add(this, &ExtrasManager::OnGCShowOrHide);
    if (pnlInfo) pnlInfo->onShowOrHide.Add(this, &ExtrasManager::OnInfoShowOrHide);
    WUI_Util::SetButtomEnabled(btnGameCenter, false);
    WUI_Util::SetButtomEnabled(btnRateThisApp, false);
}

void ExtrasManager::HideAllBut(const UIPanel* kept) {
    for (UIPanel* panel : {pnlMoreApps, pnlGameCenter, pnlInfo}) {
        if (panel && panel != kept) panel->StartHide();
    }
}

void ExtrasManager::OnMoreAppsShowOrHide(bool aShow) {
    // Ignoring the hide notice keeps a closing panel from closing the one that has just come out.
    if (!aShow) return;
    HideAllBut(pnlMoreApps);
    if (_uIMgr_MoreApps) _uIMgr_MoreApps->Init();
}

void ExtrasManager::OnGCShowOrHide(bool aShow) {
    if (!aShow) return;
    HideAllBut(pnlGameCenter);
    if (_gcGamecenter) _gcGamecenter->Init();
}

void ExtrasManager::OnInfoShowOrHide(bool aShow) {
    if (aShow) HideAllBut(pnlInfo);
}

}  // namespace Kestrune
