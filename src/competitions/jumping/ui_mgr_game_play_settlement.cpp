#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/match_event.h"
#include "competitions/jumping/ui_mgr_game_play.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "player_data/saturating.h"

namespace Kestrune {
namespace {

constexpr int kPodiumGems[] = {5, 3, 1};
constexpr int kPodiumPlaces = std::size(kPodiumGems);

}  // namespace

void UIMgr_GamePlay::CallRaceDone() {
    if (std::exchange(_raceDoneCalled, true)) return;
    ProfileData& profile = ProfileData::instance();
    const HorseEventData& result = *event().playerHorse->eventData;
    const int cost = event().cost;

    if (result.prize == cost && result.place > kPodiumPlaces) {
        profile.eventsHeld = SaturatingSum(profile.eventsHeld, 1);
        profile.SaveLocal(false);
    } else if (KestFab::PlayFabClientAPI::IsClientLoggedIn() && !profile.modeoff) {
        KestFab::PFabCloudScriptMgr::instance().ExecuteRaceDone(std::to_string(cost), std::to_string(result.prize),
                                                                std::to_string(result.place), "0", "0", "0");
    } else {
        RaceDoneOff();
    }
}

void UIMgr_GamePlay::RaceDoneOff() {
    ProfileData& profile = ProfileData::instance();
    const HorseEventData& result = *event().playerHorse->eventData;
    const int gems = result.place >= 1 && result.place <= kPodiumPlaces ? kPodiumGems[result.place - 1] : 0;
    const int wins = result.place == 1;

    profile.winsOff().Add(wins);
    profile.heldOff().Add(1);
    profile.gemOff().Add(gems);
    profile.prizeOff().Add(result.prize);
    profile.costOff().Add(event().cost);

    profile.wins = SaturatingSum(profile.wins, wins);
    profile.eventsHeld = SaturatingSum(profile.eventsHeld, 1);
    profile.coins = SaturatingSum(profile.coins, result.prize - event().cost);
    profile.gems = SaturatingSum(profile.gems, gems);
    ShowGemsAndSave();
}

/// The rule has already changed the profile.
void UIMgr_GamePlay::OnRaceDoneReturn(const KestFab::ExecuteCloudScriptResult& result) {
    if (!result.answer().accepted() && MsgManager::instance) {
        MsgManager::instance->ShowMsg(MsgManager::MSG_GENERICERROR());
    }
    ShowGemsAndSave();
    WorldGameBackup::CheckBackup(ProfileData::instance(), true);
}

void UIMgr_GamePlay::OnRaceDoneError(const KestFab::PlayFabError& /*error*/) {
    RaceDoneOff();
}

void UIMgr_GamePlay::ShowGemsAndSave() {
    SetActive(_gemToShow, true);
    _showGemStartTime = Time::time();
    ProfileData::instance().SaveLocal(false);  // Which also lifts negative totals.
}

}  // namespace Kestrune
