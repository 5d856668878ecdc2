#include "world_ui/panels/wui_buy.h"

#include <fmt/core.h>

#include "competitions/jumping/match_manager.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/horse/default_horses.h"
#include "player_data/messages/shortfall.h"
#include "player_data/sound/fsounds.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

constexpr int kTooFewCoins = -1, kTooFewGems = -2, kStableFull = -7;

std::string Dollars(int amount) {
    return fmt::format("$ {}", amount);
}

}  // namespace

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
    if (!open) return;
    WUI_Util::SetChildActive(horseModel, "Rider_Mounted", false);
    MyStart();
}

void WUI_Buy::MyStart() {
    if (!std::exchange(_started, true)) MeasureBars();
    _group = 1;
    ChangeGroup();
    SetCurrentHorse();
}

void WUI_Buy::ChangeGroup() {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    _group = _group == 1 ? 2 : 1;
    _horses = MatchManager::GetHorseList(_group == 2 ? catalogue.horsesG2 : catalogue.horsesG1);
    _idx = 0;
}

void WUI_Buy::SetCurrentHorse() {
    using WUI_Util::SetText;
    _currentHorse = _idx >= 0 && _idx < std::ssize(_horses) ? _horses[_idx] : nullptr;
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
    SetText(txtPriceCoins, Dollars(horse.coinsPrice));
    SetText(txtPriceGems, Dollars(horse.gemsPrice));
    SetText(txtCoins, Dollars(ProfileData::instance().coins));
    SetText(txtGems, std::to_string(ProfileData::instance().gems));
}

void WUI_Buy::NextHorse() {
    if (_waittingServer) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    if (++_idx >= std::ssize(_horses)) ChangeGroup();
    SetCurrentHorse();
}

void WUI_Buy::PriorHorse() {
    if (_waittingServer) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    if (--_idx < 0) {
        ChangeGroup();
        _idx = int(_horses.size()) - 1;
    }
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
    if (!ProfileData::instance().CanGetNewHorse()) return WorldUtil::Tell(MessageTable::MSG_MAXHORSES());
    if (const Message* refusal = Shortfall(horse.coinsPrice, horse.gemsPrice)) return WorldUtil::Tell((*refusal)());

    _waittingServer = true;
    const std::string gems = horse.gemsPrice > 0 ? fmt::format(" and {} gems", horse.gemsPrice) : "";
    UIMsgManager::instance->Ask(fmt::format("Buy {} for {} coins{}?", horse.name, horse.coinsPrice, gems), this,
                                [this](bool confirmed) { onConfirmationDone(confirmed); });
}

void WUI_Buy::onConfirmationDone(bool aConfirm) {
    _waittingServer = false;
    if (!aConfirm) return;
    KestFab::PFabCloudScriptMgr::instance().ExecuteBuyHorse(_currentHorse->GetDataString(),
                                                            _currentHorse->GetItemsString());
}

void WUI_Buy::OnBuyHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    _waittingServer = false;
    const Answer answer = aResult.answer();
    if (answer.accepted() && _currentHorse) ApplyPurchase();
    if (answer.ret() == kTooFewCoins) WorldUtil::Tell(MessageTable::MSG_NEEDMORECOINS());
    if (answer.ret() == kTooFewGems) WorldUtil::Tell(MessageTable::MSG_NEEDMOREGENS());
    if (answer.ret() == kStableFull) WorldUtil::Tell(MessageTable::MSG_MAXHORSES());
}

void WUI_Buy::OnBuyHorseError(const KestFab::PlayFabError& aError) {
    _waittingServer = false;
    WorldUtil::Tell(aError.ErrorMessage);
}

void WUI_Buy::ApplyPurchase() {
    ProfileData& profile = ProfileData::instance();
    _currentHorse->needUpdate = false;
    profile.coins -= _currentHorse->coinsPrice;
    profile.gems -= _currentHorse->gemsPrice;
    profile.AddHorse(_currentHorse);
    _currentHorse->SetupAteAndGrooDates(profile.estimatedServerTime());
    profile.SaveLocal(true);
    WorldGameBackup::CheckBackup(profile, true);
    WorldManager::onPlayerInfoChange.Raise();
    BackToMenu();
}

}  // namespace Kestrune
