// What feeding, grooming and cleaning do to the horse and the wallet.

#include "engine/core/time.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/world_horse_data.h"
#include "player_data/profile/horse_care.h"
#include "player_data/profile/profile_data.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_util.h"
#include "world/points/world_action_point.h"

namespace Kestrune {
namespace {

// Null means there is nothing to refuse, and then no message appears.
void TellRefusal(const Message* refusal) {
    if (refusal) WorldUtil::Tell((*refusal)());
}

}  // namespace

// Subscribes by the action set at the time of enabling; changing horseActionAnim later does not
// change the handlers. Cleaning needs none, as it does not wait for an answer.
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

// Feeding and grooming only send a request here and finish when the answer is accepted. The other
// actions finish within this call.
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
    // Set before the request goes out, so that even an answer arriving during the call is
    // recognised as this point's own.
    _asked = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteFeed(profile.currentHorse->id, _selectedFood);
}

void WorldActionPoint::Grooming() {
    ProfileData& profile = ProfileData::instance();
    profile.currentHorse = _horseArrived->horse();
    _asked = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteGrooming(profile.currentHorse->id);
}

// Writes the time into the horse's own record and saves it, without asking the server, so the
// action can finish at once.
void WorldActionPoint::Cleaning() {
    HorseWorld& record = WorldHorseData::instance().GetHorseWorld(_horseArrived->horse()->id);
    record.lastTimeClean = Time::Now();
    record.Save();
    FinishAction();
}

void WorldActionPoint::OnFeedReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    // Every enabled feeding point hears the answer, and the flag singles out the one that asked.
    // Taking it down at once means a second answer is ignored. Close does not clear it, so an
    // answer that comes after the point was closed is still handled.
    if (!std::exchange(_asked, false)) return;
    const Answer answer = aResult.answer();
    TellRefusal(FeedRefusal(answer.ret()));
    // Whether the action counts as finished rests on TakeFedHorse, not on whether a refusal was
    // shown.
    if (TakeFedHorse(answer)) FinishAction();
}

// Does not call FinishAction, so _finished stays false and End shows no final message.
void WorldActionPoint::OnFeedError(const KestFab::PlayFabError& aError) {
    if (!std::exchange(_asked, false)) return;
    ClearRationPrice();
    WorldUtil::Tell(aError.ErrorMessage);
}

void WorldActionPoint::OnGroomingReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    if (!std::exchange(_asked, false)) return;
    const Answer answer = aResult.answer();
    TellRefusal(GroomingRefusal(answer.ret()));
    if (TakeGroomedHorse(answer)) FinishAction();
}

// Unlike feeding, there is no ration price to clear here.
void WorldActionPoint::OnGroomingError(const KestFab::PlayFabError& aError) {
    if (std::exchange(_asked, false)) WorldUtil::Tell(aError.ErrorMessage);
}

}  // namespace Kestrune
