// What the buttons of the stables panel do with the shown horse.

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/profile/profile_data.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/points/world_action_point.h"
#include "world/routes/waypoint.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_msg_manager.h"
#include "world_ui/panels/wui_equip.h"
#include "world_ui/panels/wui_stables.h"

namespace Kestrune {

void WUI_Stables::SetupButtons() {
    using enum ESoundClipType;
    // No sound is bound here because Step plays one itself, and only when there is a horse to go
    // to.
    BindButton(btnNext, *this, none, [this] { NextSpot(); });
    BindButton(btnPrior, *this, none, [this] { PriorSpot(); });
    BindButton(btnEquip, *this, buttonSelection, [this] { Equip(); });
    BindButton(btnSell, *this, buttonSelection, [this] { Sell(); });
    for (const StableAction& action : stableActions) {
        // Without both a point and a waypoint SendTo would have nowhere to send the horse, so the
        // button is left unbound.
        if (!action.worldActionPoint || !action.wayPointPos) continue;
        // The action is captured by value, so the handler does not depend on the loop's reference.
        BindButton(action.button, *this, none, [this, action] { SendTo(action); });
    }
}

bool WUI_Stables::RequireAdult() const {
    // Without a horse the answer is no, but without a message.
    if (!_horse) return false;
    if (!_horse->IsCalf(ProfileData::instance().estimatedServerTime())) return true;
    WorldUtil::Tell(MessageTable::MSG_CALFCANT());
    return false;
}

void WUI_Stables::SendTo(const StableAction& action) {
    if (!RequireAdult()) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    WorldManager& world = *WorldManager::instance;
    // Asked before the world state changes, so a refusal leaves the player in the stables.
    if (!world.CheckCanDoAction(action.worldActionPoint, ControlAt(_currentHorseIdx))) return;

    // Going on foot deals the controllers out to the horses anew.
    world.SetState(EWorldState::rider);
    // Looked up again by horse, as the controller checked above may now belong to another one.
    if (WorldHorseControl* control = WorldUtil::ControlOf(*_horse, world.horsesControlAiList())) {
        action.worldActionPoint->Summon(*control, action.wayPointPos->object().position());
    }
}

void WUI_Stables::Equip() {
    if (!RequireAdult()) return;
    // Set before the option is selected, so that the equipment panel finds the horse when it
    // opens.
    WUI_Equip::preSelectedHorse = _horse;
    UICanvasManager::instance->SelectCanvasOptionById(EUIOptionId::equip);
}

void WUI_Stables::Sell() {
    if (!_horse) return;
    // The last horse cannot be sold; at least two are needed.
    if (_playerHorsesControl.size() < 2) return WorldUtil::Tell(MessageTable::MSG_HORSESMIN());
    // The offer is half the price: 500 coins and 4 gems are offered as "$250 Gems: 2". Below 2
    // gems the half would not make a whole gem, so that part is left out.
    const std::string gems = _horse->gemsPrice >= 2 ? fmt::format(" Gems: {}", _horse->gemsPrice / 2) : "";
    UIMsgManager::instance->Ask(fmt::format("Are you sure you want to sell {} ? Coins: ${}{}",
                                            Text::Escape(_horse->name), _horse->coinsPrice / 2, gems),
                                this, [this](bool confirmed) { onConfirmationDone(confirmed); });
    // Kept apart from _horse, so that stepping to another horse before the answer does not change
    // which one is sold.
    _HorseToSell = _horse;
}

// Only sends the request; the horse stays in the stable until OnSellHorseReturn.
void WUI_Stables::onConfirmationDone(bool aConfirm) {
    if (aConfirm) KestFab::PFabCloudScriptMgr::instance().ExecuteSellHorse(_HorseToSell->GetDataString());
}

void WUI_Stables::OnSellHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    const Answer answer = aResult.answer();
    // Cleared before the early returns, so no outcome leaves a sale pending.
    const HorsePtr sold = std::exchange(_HorseToSell, nullptr);
    if (answer.Has("ret") && !answer.accepted()) return WorldUtil::Tell(SaleRefusal(answer.ret())());
    // A refusal without a reason, or an answer when no sale is pending, ends here quietly.
    if (!answer.accepted() || !sold) return;

    ReleaseSoldHorse(sold);
    WorldManager::onPlayerInfoChange.Raise();
    // Runs after the release, so that the controllers are fetched for the remaining horses, and
    // starts again at the first one.
    MyStart();
}

// The pending sale is forgotten, so the player has to start again with Sell.
void WUI_Stables::OnSellHorseError(const KestFab::PlayFabError& aError) {
    _HorseToSell = nullptr;
    WorldUtil::Tell(aError.ErrorMessage);
}

}  // namespace Kestrune
