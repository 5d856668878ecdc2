// The card: the horse's figures, the player's money and a foal's growth.

#include "stable/menus/ui_mgr_items.h"

#include "engine/core/time.h"
#include "engine/ui/flowchart.h"
#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/messages/shortfall.h"
#include "stable/menus/menu_figures.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

// In seconds of the game's clock. UpdateCalfProgress puts its next redraw this far ahead, so the
// bar isn't recomputed on each frame.
constexpr float kGrowthRedrawSeconds = 10;
constexpr const char* kLeaveAlone = "-";

/// What the flowchart is handed for a figure: the figure itself when it has changed, which is then typed out.
std::string TypedOrWritten(bool changed, Text* text, std::string figure) {
    // A changed figure isn't written here, only returned for the flowchart. An unchanged one goes
    // straight to its label, and the flowchart gets the marker in its place.
    if (changed) return figure;
    WUI_Util::SetText(text, std::move(figure));
    return kLeaveAlone;
}

}  // namespace

// Each handler is added under `this`, which is the key OnDisable uses to drop them together.
void UIMgr_Items::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnGetHorseDataReturn.Add(this, &UIMgr_Items::OnGetHorseDataReturn);
    cloud.OnGetHorseDataError.Add(this, &UIMgr_Items::OnGetHorseDataErrror);
    cloud.OnBuyItemReturn.Add(this, &UIMgr_Items::OnBuyItemReturn);
    cloud.OnBuyItemError.Add(this, &UIMgr_Items::OnBuyItemError);
    cloud.OnFeedReturn.Add(this, &UIMgr_Items::OnFeedReturn);
    cloud.OnFeedError.Add(this, &UIMgr_Items::OnFeedError);
    cloud.OnGroomingReturn.Add(this, &UIMgr_Items::OnGroomingReturn);
    cloud.OnGroomingError.Add(this, &UIMgr_Items::OnGroomingError);
}

void UIMgr_Items::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

// MsgManager must exist by now, as its instance is used without a check. It gets the labels before
// RefreshInfos, which already writes through it.
void UIMgr_Items::Start() {
    instance = this;
    MsgManager& messages = *MsgManager::instance;
    messages.txt_coins = playerCoins_txt;
    messages.txt_gems = playerGems_txt;
    messages.txt_info = txtInfo;
    messages.txt_cond = txtCondition;
    messages.txt_moral = txtMorale;
    RefreshInfos();

    // The width as laid out is the full length of the bar. It has to be read before
    // UpdateCalfProgress first shrinks it.
    if (barCalfProgress) _calfProgressWidthMax = barCalfProgress->rectTransform().width();
    ShowCalfProgress(false);
    card.Measure();
    card.Clear();
    SetupPanelsRation();
    SetBtnShowTexure();
}

// A horse with fresh data, or none, is drawn at once. One marked needUpdate is requested first,
// and OnGetHorseDataReturn draws it.
void UIMgr_Items::SetHorse(HorsePtr horse) {
    // Due at once. This also restarts the redraws after a grown horse has set the time to -1.
    _nextTimeCalfUpdate = Time::time();
    _horse = std::move(horse);
    if (!_horse || !_horse->needUpdate) return SetupPanelItems();
    _isWaittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteGetHorseData(_horse->id);
}

void UIMgr_Items::OnGetHorseDataReturn(const std::string& aHorseDataStr, const std::string& aHorseItemsStr) {
    _isWaittingServer = false;
    // The answer may belong to a horse the player has already left, so it is parsed into a
    // temporary one to compare ids. A late answer is dropped, and that horse keeps needUpdate and
    // is asked for again when next selected.
    if (!_horse || aHorseDataStr.empty() || Horse(aHorseDataStr, aHorseItemsStr).id != _horse->id) return;
    _horse->SetDataFromString(aHorseDataStr);
    _horse->SetItemsFromString(aHorseItemsStr);
    _horse->needUpdate = false;
    SetupPanelItems();
}

void UIMgr_Items::OnRequestError(const KestFab::PlayFabError& aError) {
    _isWaittingServer = false;
    ShowMenuMsg(aError.ErrorMessage);
}

bool UIMgr_Items::IsGrown(const Horse& horse) const {
    const bool calf = horse.IsCalf(ProfileData::instance().estimatedServerTime());
    if (calf) ShowMenuMsg(MsgManager::MSG_CALFCANT());
    return !calf;
}

// Shortfall gives null when the wallet covers both prices, and otherwise the message to show.
bool UIMgr_Items::CanPay(int coins, int gems) const {
    const Message* lack = Shortfall(coins, gems);
    if (lack) ShowMenuMsg((*lack)());
    return !lack;
}

// Needs a horse. SetupPanelItems calls it after CalculeAttrs, so the card shows figures for the
// present time.
void UIMgr_Items::SetupAttrs() {
    card.Show(*_horse, _horse->mindfulnessCalc());
    RefreshInfos();
}

void UIMgr_Items::RefreshInfos() {
    ProfileData& profile = ProfileData::instance();
    RefreshData& changed = profile.refreshData;
    // refreshCash marks the coins as changed too: OnBuyItemReturn sets only that flag for an item
    // with a gem price, even if it also cost coins.
    const std::string coins =
        TypedOrWritten(changed.refreshCoins || changed.refreshCash, playerCoins_txt, std::to_string(profile.coins));
    const std::string gems = TypedOrWritten(changed.refreshCash, playerGems_txt, std::to_string(profile.gems));
    // Each change is typed out once; later refreshes write the figure plainly until the flag is
    // set again.
    changed.refreshCoins = changed.refreshCash = false;

    std::string info = kLeaveAlone, fitness = kLeaveAlone, morale = kLeaveAlone;
    // Without a horse the flags for condition and confidence stay set, and wait for the next
    // refresh that has one.
    if (_horse) {
        info = _horse->GetWornItemsInfo();
        fitness = TypedOrWritten(changed.refreshCondition, txtCondition, fmt::format("{} %", _horse->conditionCalc()));
        morale = TypedOrWritten(changed.refreshConfidence, txtMorale, fmt::format("{} %", _horse->confidenceCalc()));
        changed.refreshCondition = changed.refreshConfidence = false;
    }
    MsgManager::instance->WriteUI(flowchartInfos, coins, gems, info, fitness, morale);
}

void UIMgr_Items::UpdateCalfProgress() {
    if (!_horse || _nextTimeCalfUpdate < 0 || _isWaittingServer || Time::time() < _nextTimeCalfUpdate) return;
    const DateTime now = ProfileData::instance().estimatedServerTime();
    const bool calf = _horse->IsCalf(now);
    ShowCalfProgress(calf);
    // A grown horse needs no more redraws, so the negative time stops them until the next
    // SetHorse.
    _nextTimeCalfUpdate = calf ? Time::time() + kGrowthRedrawSeconds : -1;
    if (!calf) return;

    const float percent = _horse->CalfPercent(now) * 100;
    if (barCalfProgress) {
        barCalfProgress->rectTransform().SetWidth(
            KestUtil::GetRelativeSizeRound(100, 0, percent, _calfProgressWidthMax));
    }
    // Padded with zeros to five characters: a share of 0.075 becomes 7.5 and reads "07.50%", while
    // 1 reads "100.00%".
    WUI_Util::SetText(txtCalProgress, fmt::format("{:05.2f}%", percent));
}

void UIMgr_Items::ShowCalfProgress(bool shown) {
    SetActive(barCalfProgress, shown);
    SetActive(bgCalfProgress, shown);
    SetActive(txtCalProgress, shown);
}

}  // namespace Kestrune
