// Feeding and grooming.

#include <fmt/format.h>

#include "player_data/horse/ration.h"
#include "player_data/profile/horse_care.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "stable/menus/ui_mgr_items.h"
#include "stable/navigation/ui_nav_stable_horses.h"
#include "world/look/ui_util.h"

namespace Kestrune {
namespace {

// Gain first, then limit, in both languages, because the arguments are passed in that order.
constexpr Message kRationEffect{"Fitness: +{} Max:{}", "体能：+{} 上限：{}"};

void SetupRationAttrs(Object* panel, const Ration& ration) {
    UIUtil::SetTextComp(panel, "TX_Name", ration.name);
    // The pattern is known only at run time, so the compiler can't check it, and a placeholder
    // without an argument would throw. A gain of 10 and a limit of 80 read "Fitness: +10 Max:80".
    UIUtil::SetTextComp(panel, "TX_Description", fmt::format(fmt::runtime(kRationEffect()), ration.gain, ration.limit));
    UIUtil::SetTextComp(panel, "TX_priceCoins", std::to_string(ration.coins));
    UIUtil::SetTextComp(panel, "TX_priceGems", std::to_string(ration.gems));
}

void RecordRationPrice(int coins, int gems) {
    RefreshData& record = ProfileData::instance().refreshData;
    record.currentFoodCoinsPrice = coins;
    record.currentFoodGemsPrice = gems;
}

// Null means that nothing was refused, and nothing is shown.
void ShowRefusal(const Message* refusal) {
    if (refusal) ShowMenuMsg((*refusal)());
}

}  // namespace

// Ration types count from 1 in the order of the panels, so foodPanel3 shows type 3.
void UIMgr_Items::SetupPanelsRation() {
    for (int type = 1; Object * panel : {foodPanel1, foodPanel2, foodPanel3})
        SetupRationAttrs(panel, Ration::Of(type++));
}

// Feeds the profile's current horse, not `_horse`. The waiting flag is raised only after the
// checks for age and money, so a refused click leaves the card usable.
void UIMgr_Items::FeedHorse(int aFood) {
    Click();
    ProfileData& profile = ProfileData::instance();
    if (_isWaittingServer || !profile.currentHorse || !IsGrown(*profile.currentHorse)) return;

    const Ration ration = Ration::Of(aFood);
    profile.refreshData.currentFoodType = aFood;
    RecordRationPrice(ration.coins, ration.gems);
    if (!CanPay(ration.coins, ration.gems)) return;
    _isWaittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteFeed(profile.currentHorse->id, aFood);
}

void UIMgr_Items::OnFeedReturn(const Result& aResult) {
    _isWaittingServer = false;
    const Answer answer = aResult.answer();
    ShowRefusal(FeedRefusal(answer.ret()));
    // This answer opens the food pop-up as well as showing any refusal message.
    if (answer.ret() == kAlreadyCaredFor) UINav_StableHorses::instance->GoPopFoodIn();
    // The feeding scene opens only if TakeFedHorse accepts the answer.
    if (TakeFedHorse(answer)) UINav_StableHorses::instance->GoSceneFeed();
}

void UIMgr_Items::OnFeedError(const KestFab::PlayFabError& aError) {
    ClearRationPrice();
    OnRequestError(aError);
}

// No price is checked here, unlike in FeedHorse; a foal is turned away by IsGrown with a message.
void UIMgr_Items::GroomingHorse() {
    if (!_horse || !IsGrown(*_horse)) return;
    _isWaittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteGrooming(_horse->id);
}

// Frees the card first, whatever the answer, then shows any refusal. The grooming scene opens only
// if TakeGroomedHorse accepts.
void UIMgr_Items::OnGroomingReturn(const Result& aResult) {
    _isWaittingServer = false;
    const Answer answer = aResult.answer();
    ShowRefusal(GroomingRefusal(answer.ret()));
    if (TakeGroomedHorse(answer)) UINav_StableHorses::instance->GoSceneGroom();
}

}  // namespace Kestrune
