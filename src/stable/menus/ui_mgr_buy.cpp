/*
 * Lets the player page through the horses for sale and buy the one shown. Paging moves the ring
 * and redraws the card, model, prices and wallet. Buying sends the horse to the server and raises
 * _waittingServer; the reply handlers lower it, and an accepted purchase adds the horse and goes
 * back to the menu.
 */
#include "stable/menus/ui_mgr_buy.h"

#include "engine/scene/scene.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "stable/navigation/ui_nav_stable_horses.h"
#include "world/look/ui_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIMgr_Buy::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnBuyHorseReturn.Add(this, &UIMgr_Buy::OnBuyHorseReturn);
    cloud.OnBuyHorseError.Add(this, &UIMgr_Buy::OnBuyHorseError);
}

void UIMgr_Buy::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

void UIMgr_Buy::Start() {
    card.Measure();
    _horses = HorsesForSale();
    SetCurrentHorse();
}

void UIMgr_Buy::Move(void (HorseRing::*step)()) {
    // The ring must stand still while a purchase is under way, because OnBuyHorseReturn takes
    // whichever horse is current when the reply comes.
    if (_waittingServer) return;
    Click();
    (_horses.*step)();
    SetCurrentHorse();
}

void UIMgr_Buy::SetCurrentHorse() {
    const HorsePtr horse = _horses.current();
    // With nothing for sale the screen stays as the scene has it, wallet included.
    if (!horse) return;
    card.Show(*horse);
    UIUtil::SetupHorseDetail(horseModel, horse.get());
    WUI_Util::SetText(txtPriceCoins, PriceText(horse->coinsPrice));
    WUI_Util::SetText(txtPriceGems, PriceText(horse->gemsPrice));
    ShowWallet(txtCoins, txtGems);
}

void UIMgr_Buy::BuyCurrentHorse() {
    Click();
    if (!ProfileData::instance().CanGetNewHorse()) return ShowMenuMsg(MessageTable::MSG_MAXHORSES());
    const HorsePtr horse = _horses.current();
    if (!horse) return;
    // Raised before the call, so that a reply arriving within the call would still leave it
    // lowered.
    _waittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteBuyHorse(horse->GetDataString(), horse->GetItemsString());
}

void UIMgr_Buy::OnBuyHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    // Lowered first, since BackToMenu below does nothing while it is up.
    _waittingServer = false;
    const Answer answer = aResult.answer();
    // A known refusal is explained to the player; any other reply that is not an acceptance ends
    // quietly on the next check, with no horse added.
    if (const Message* refusal = PurchaseRefusal(answer.ret())) return ShowMenuMsg((*refusal)());
    if (!answer.accepted()) return;

    TakeBoughtHorse(_horses.current());
    BackToMenu();
}

void UIMgr_Buy::OnBuyHorseError(const KestFab::PlayFabError& aError) {
    _waittingServer = false;
    ShowMenuMsg(aError.ErrorMessage);
}

void UIMgr_Buy::BackToMenu() {
    if (_waittingServer) return;
    Click();
    if (auto* navigation = Scene::FindFirst<UINav_StableHorses>()) navigation->GoMenu();
}

}  // namespace Kestrune
