/*
 * Each check answers yes or no, and on a no also shows the player a message through MsgManager,
 * which must already exist.
 */
#include "stable/navigation/menu_checks.h"

#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

bool Require(bool holds, Message otherwise) {
    if (!holds) MsgManager::instance->ShowMsg(otherwise());
    return holds;
}

}  // namespace

bool MenuChecks::IsOnline() const {
    const bool online = !ProfileData::instance().modeoff && KestFab::PlayFabClientAPI::IsClientLoggedIn();
    if (!online) MsgManager::instance->ShowOpGoLogin();
    return online;
}

bool MenuChecks::HasGrownHorse() {
    // Tests whether an answer is stored, not what it is: a stored false isn't counted again, but
    // its message still appears each time.
    if (!_hasGrownHorse) _hasGrownHorse = !ProfileData::instance().GetNotCalfHorses(true, true).empty();
    return Require(*_hasGrownHorse, MsgManager::MSG_NEEDBUYHORSE);
}

bool MenuChecks::HasRoom() const {
    return Require(ProfileData::instance().CanGetNewHorse(), MsgManager::MSG_MAXHORSES);
}

}  // namespace Kestrune
