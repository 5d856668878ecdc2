/*
 * Runs the horse shop: opening the buy option fetches the horses for sale, and each paging step
 * redraws the panel for the ring's current horse. A purchase goes from local checks to a question
 * and then to a cloud script call, whose answer comes back through handlers registered while the
 * component is enabled. The paging and back buttons do nothing while the question is open.
 */
#include "world_ui/panels/wui_buy.h"

#include <fmt/core.h>

#include "player_data/backup/world_game_backup.h"
#include "player_data/messages/shortfall.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/sound/fsounds.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {

void WUI_Buy::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnBuyHorseReturn.Add(this, &WUI_Buy::OnBuyHorseReturn);
    cloud.OnBuyHorseError.Add(this, &WUI_Buy::OnBuyHorseError);
    UICanvasManager::onOptionSelected.Add(this, &WUI_Buy::OnOptionSelected);
    SetActive(horseModel, false);
}

void WUI_Buy::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
    UICanvasManager::onOptionSelected.Remove(this);
}

void WUI_Buy::OnOptionSelected(const UICanvasOption& aCavnasOption) {
    const bool open = aCavnasOption.canvasOptionId == EUIOptionId::buy;
    SetActive(horseModel, open);
    // Any other option only hides the model; the list is fetched again at the next opening.
    if (!open) return;
    WUI_Util::SetChildActive(horseModel, "Rider_Mounted", false);
    MyStart();
}

void WUI_Buy::MyStart() {
    // std::exchange yields the old flag, so the bars are measured on the first opening only,
    // before ShowSheet first draws on them.
    if (!std::exchange(_started, true)) MeasureBars();
    _horses = HorsesForSale();
    SetCurrentHorse();
}

void WUI_Buy::SetCurrentHorse() {
    using WUI_Util::SetText;
    _currentHorse = _horses.current();
    // With no horse to show, the widgets keep their contents, and BuyCurrentHorse stops at its own
    // null check.
    if (!_currentHorse) return;
    const Horse& horse = *_currentHorse;
    WUI_Util::SetupHorseDetail(horseModel, _currentHorse.get());
    ShowSheet(horse, horse.mindfulness);
    SetText(txtName, horse.name);
    SetText(textGender, horse.gender == int(EGender::female) ? "Female" : "Male");
    SetText(textStamina, std::to_string(horse.stamina));
    SetText(textFocus, std::to_string(horse.mindfulness));
    SetText(textPower, std::to_string(horse.impulse));
    SetText(textGenetics, std::to_string(horse.genetics));
    SetText(txtPriceCoins, PriceText(horse.coinsPrice));
    SetText(txtPriceGems, PriceText(horse.gemsPrice));
    SetText(txtCoins, PriceText(ProfileData::instance().coins));
    SetText(txtGems, std::to_string(ProfileData::instance().gems));
}

void WUI_Buy::NextHorse() {
    if (_waittingServer) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    _horses.Next();
    SetCurrentHorse();
}

void WUI_Buy::PriorHorse() {
    if (_waittingServer) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    _horses.Prior();
    SetCurrentHorse();
}

void WUI_Buy::ChangeGroup() {
    if (_waittingServer) return;
    _horses.NextList();
    SetCurrentHorse();
}

void WUI_Buy::BackToMenu() {
    if (_waittingServer) return;
    PlayWorldSound(ESoundClipType::buttonCancel);
    if (UICanvasManager::instance) UICanvasManager::instance->ReturnToPriorOption();
}

void WUI_Buy::BuyCurrentHorse() {
    FSounds::instance().PlaySound(ESoundType::click);
    if (!_currentHorse) return;
    const Horse& horse = *_currentHorse;
    // The horse limit is tested before the price, so a player who fails both is told only of the
    // limit.
    if (!ProfileData::instance().CanGetNewHorse()) return WorldUtil::Tell(MessageTable::MSG_MAXHORSES());
    if (const Message* refusal = Shortfall(horse.coinsPrice, horse.gemsPrice)) return WorldUtil::Tell((*refusal)());

    _waittingServer = true;
    // For 500 coins and 0 gems the question ends in "500 coins?"; with 20 gems it ends in "500
    // coins and 20 gems?".
    const std::string gems = horse.gemsPrice > 0 ? fmt::format(" and {} gems", horse.gemsPrice) : "";
    UIMsgManager::instance->Ask(fmt::format("Buy {} for {} coins{}?", horse.name, horse.coinsPrice, gems), this,
                                [this](bool confirmed) { onConfirmationDone(confirmed); });
}

void WUI_Buy::onConfirmationDone(bool aConfirm) {
    // Cleared for a yes and a no alike; otherwise a declined question would leave paging and
    // BackToMenu blocked.
    _waittingServer = false;
    if (!aConfirm) return;
    KestFab::PFabCloudScriptMgr::instance().ExecuteBuyHorse(_currentHorse->GetDataString(),
                                                            _currentHorse->GetItemsString());
}

void WUI_Buy::OnBuyHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    _waittingServer = false;
    const Answer answer = aResult.answer();
    if (answer.accepted() && _currentHorse) ApplyPurchase();
    // A null refusal means that there is nothing to tell for this return code.
    if (const Message* refusal = PurchaseRefusal(answer.ret())) WorldUtil::Tell((*refusal)());
}

void WUI_Buy::OnBuyHorseError(const KestFab::PlayFabError& aError) {
    _waittingServer = false;
    WorldUtil::Tell(aError.ErrorMessage);
}

void WUI_Buy::ApplyPurchase() {
    TakeBoughtHorse(_currentHorse);
    // Comes after TakeBoughtHorse, so that the backup and the listeners of onPlayerInfoChange run
    // once the purchase has been applied.
    WorldGameBackup::CheckBackup(ProfileData::instance(), true);
    WorldManager::onPlayerInfoChange.Raise();
    // BackToMenu returns early while `_waittingServer` is set, so OnBuyHorseReturn has to clear
    // the flag before it calls this method.
    BackToMenu();
}

}  // namespace Kestrune
