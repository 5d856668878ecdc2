/*
 * Runs a message panel that closes on a button press or a timer, and on closing ends the current
 * action or moves the world to a set state.
 */
#include "world_ui/hud/ui_generic_view.h"

#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/manager/world_manager.h"
#include "world/points/world_action_point.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIGenericView::OnEnable() {
    _enabledTime = Time::time();
}

void UIGenericView::Update() {
    // With closeTime 3, a view shown at second 10 closes on the first Update past 13.
    if (closeTime > 0 && Time::time() > _enabledTime + closeTime) Close();
}

void UIGenericView::SetupBtns() {
    for (Button* button : object().GetAllInChildren<Button>(Inactive::include)) {
        if (button->object().tag != "CloseBtn") continue;
        button->object().SetActive(true);
        // Keeps a second SetupBtns from making one press close twice; it also drops handlers added
        // elsewhere.
        button->onClick.Clear();
        button->onClick.Add(this, &UIGenericView::Close);
    }
}

void UIGenericView::Close() {
    object().SetActive(false);
    PlayWorldSound(ESoundClipType::buttonCancel);
    WorldManager* world = WorldManager::instance;
    if (stateWhenClose == EWorldState::none || !world) return;
    if (WorldActionPoint* point = world->GetCurrentWorldActionPoint()) return point->Close();
    world->SetState(stateWhenClose);
}

void UIGenericView::SetMsg(std::string aStr) {
    WUI_Util::SetText(textMsg, std::move(aStr));
}

}  // namespace Kestrune
