/*
 * Brings the player from start-up towards the farm. `LoadDataMgr` sets the clock, loads the
 * profile, gives it the account's name, runs the backup's check on it and opens the next scene.
 * `progressbar` loads the farm in the background and shows how far it is.
 */
#include "player_data/startup/loading.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/account/pfab_login_manager.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/messages/message_table.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

constexpr const char* kFarmScene = "Scena111";
constexpr Message kLoadingData{"Loading Data...", "正在加载数据..."};
constexpr int kMostDots = 3;

}  // namespace

void LoadDataMgr::Start() {
    SetButtonExit(false);
    SetTextLoading();
    ProfileData::instance().SetServerTime(Time::Now());
}

void LoadDataMgr::Update() {
    // `exchange` returns the old flag: false in the first frame and true from then on, so the load
    // is not repeated.
    if (std::exchange(_flagLoad, true)) return;
    ProfileData& profile = ProfileData::instance();
    profile.LoadLocal();
    // Set after `LoadLocal`, so that the account's name replaces whatever name the profile held.
    profile.userName = profile.displayName = PFabLoginManager::accountSaver().displayName();
    WorldGameBackup::CheckRestore(profile);
    Scene::Load("R7 Scene_LoadBar");
}

void LoadDataMgr::SetButtonExit(bool shown) {
    SetActive(btnExit, shown);
}

void LoadDataMgr::SetTextLoading() {
    if (!txtMsg) return;
    // The extra dots run 0, 1, 2, 3; the counter then stands at 4 and goes back to 0.
    if (_loadCont > kMostDots) _loadCont = 0;
    txtMsg->text = kLoadingData() + std::string(_loadCont++, '.');
}

void LoadDataMgr::Exit_Click() {
    Scene::Load(kFarmScene);
}

Routine progressbar::LoadFarm() {
    const auto loading = Scene::LoadInBackground(kFarmScene);
    while (!loading->isDone) {
        if (bar) bar->fillAmount = loading->progress;
        co_await NextFrame{};
    }
}

}  // namespace Kestrune
