/*
 * Holds the score last read from the preferences and shows it, and records that figure as sent
 * once a report finishes.
 */
#include "player_data/extras/gc_manager.h"

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "player_data/messages/msg_manager.h"

namespace Kestrune {
namespace {

constexpr const char* kScoreKey = "generalscore";

}  // namespace

void GCManager::Start() {
    Instance = this;
    scoreretrived = Prefs::HasKey("scoreretrived");
}

void GCManager::RefreshPlayerScore() {
    if (!Prefs::HasKey(kScoreKey)) return;
    playerScore = Prefs::GetInt(kScoreKey);
    if (txtScore) txtScore->text = std::to_string(playerScore);
}

void GCManager::reportScoreFinished(const std::string& /*category*/) {
    // Takes playerScore as it stands, so a general score stored since the last refresh is not
    // counted as sent.
    lastScoreSent = playerScore;
    Prefs::SetInt(lastScoreKey, playerScore);
    Prefs::Save();
    SetActive(btnReport, false);
}

void GCManager::reportScoreFailed(const std::string& error) {
    if (MsgManager::instance) MsgManager::instance->ShowMsg(error);
}

}  // namespace Kestrune
