// What feeding, grooming and cleaning do to the horse and the wallet.

#include "engine/core/time.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/world_horse_data.h"
#include "player_data/kest_util.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_util.h"
#include "world/points/world_action_point.h"

namespace Kestrune {
namespace {

constexpr int kAlreadyDone = -4, kTooFewCoins = -3, kTooFewGems = -2;

void ClearRationPrice() {
    RefreshData& recorded = ProfileData::instance().refreshData;
    recorded.currentFoodCoinsPrice = recorded.currentFoodGemsPrice = 0;
}

/// Rewrites the current horse from an accepted answer, takes the price and saves. False for any other answer.
bool ApplyCare(const Answer& answer, int coins, int gems) {
    const std::string horseData = answer["horsedata"];
    if (!answer.accepted() || horseData.size() < 2) return false;
    ProfileData& profile = ProfileData::instance();
    profile.currentHorse->SetDataFromString(horseData);
    profile.SetServerTime(KestUtil::GetDateTimeFromDataResult(answer));
    profile.coins -= coins;
    profile.gems -= gems;
    profile.SaveLocal(true);
    profile.currentHorse->CalculeAttrs(profile.estimatedServerTime());
    return true;
}

}  // namespace

void WorldActionPoint::ListenToAnswers() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    if (horseActionAnim == EHorseActionAnim::feed) {
        cloud.OnFeedReturn.Add(this, &WorldActionPoint::OnFeedReturn);
        cloud.OnFeedError.Add(this, &WorldActionPoint::OnFeedError);
    } else if (horseActionAnim == EHorseActionAnim::grooming) {
        cloud.OnGroomingReturn.Add(this, &WorldActionPoint::OnGroomingReturn);
        cloud.OnGroomingError.Add(this, &WorldActionPoint::OnGroomingError);
    }
}

void WorldActionPoint::RunStep() {
    switch (horseActionAnim) {
        case EHorseActionAnim::grooming: return Grooming();
        case EHorseActionAnim::feed: return Feed();
        case EHorseActionAnim::clean: return Cleaning();
        default: return FinishAction();
    }
}

void WorldActionPoint::Feed() {
    ProfileData& profile = ProfileData::instance();
    profile.currentHorse = _horseArrived->horse();
    profile.refreshData.currentFoodType = _selectedFood;
    _asked = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteFeed(profile.currentHorse->id, _selectedFood);
}

void WorldActionPoint::Grooming() {
    ProfileData& profile = ProfileData::instance();
    profile.currentHorse = _horseArrived->horse();
    _asked = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteGrooming(profile.currentHorse->id);
}

void WorldActionPoint::Cleaning() {
    HorseWorld& record = WorldHorseData::instance().GetHorseWorld(_horseArrived->horse()->id);
    record.lastTimeClean = Time::Now();
    record.Save();
    FinishAction();
}

void WorldActionPoint::OnFeedReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    if (!std::exchange(_asked, false)) return;
    const Answer answer = aResult.answer();
    if (answer.ret() == kAlreadyDone) WorldUtil::Tell(MsgManager::MSG_HORSEALREADYFEED());
    if (answer.ret() == kTooFewCoins) WorldUtil::Tell(MsgManager::MSG_NEEDMORECOINS());
    if (answer.ret() == kTooFewGems) WorldUtil::Tell(MsgManager::MSG_NEEDMOREGENS());

    RefreshData& refresh = ProfileData::instance().refreshData;
    if (!ApplyCare(answer, refresh.currentFoodCoinsPrice, refresh.currentFoodGemsPrice)) return ClearRationPrice();
    refresh.refreshCondition = true;
    refresh.refreshCoins |= refresh.currentFoodCoinsPrice > 0;
    refresh.refreshCash |= refresh.currentFoodGemsPrice > 0;
    FinishAction();
}

void WorldActionPoint::OnFeedError(const KestFab::PlayFabError& aError) {
    if (!std::exchange(_asked, false)) return;
    ClearRationPrice();
    WorldUtil::Tell(aError.ErrorMessage);
}

void WorldActionPoint::OnGroomingReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    if (!std::exchange(_asked, false)) return;
    const Answer answer = aResult.answer();
    if (answer.ret() == kAlreadyDone) WorldUtil::Tell(MsgManager::MSG_HORSEALREADYGROO());
    if (!ApplyCare(answer, 0, 0)) return;
    ProfileData::instance().refreshData.refreshConfidence = true;
    FinishAction();
}

void WorldActionPoint::OnGroomingError(const KestFab::PlayFabError& aError) {
    if (std::exchange(_asked, false)) WorldUtil::Tell(aError.ErrorMessage);
}

}  // namespace Kestrune
