/*
 * Keeps two shared parts of the display in step with the world's state and the last announced
 * canvas option, refreshed on either event and once in Awake for the starting state.
 */
#include "world_ui/hud/ui_hud_layers.h"

#include "world/manager/world_manager.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {

void UIHudLayers::Awake() {
    WorldManager::onWorldStateChange.Add(this, [this](EWorldState) { Refresh(); });
    UICanvasManager::onOptionSelected.Add(this, [this](const UICanvasOption& option) {
        _option = option.canvasOptionId;
        Refresh();
    });
    Refresh();
}

void UIHudLayers::Refresh() {
    SetActive(whileLive, WorldManager::IsLive());
    SetActive(unlessPanel, WorldManager::IsLive() || _option == EUIOptionId::none);
}

}  // namespace Kestrune
