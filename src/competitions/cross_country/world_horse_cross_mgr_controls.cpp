// What the player sees and touches around the race: options, riding buttons, gauges and the way out.

#include "competitions/cross_country/cross_ui_result.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/controls/joystick.h"
#include "world/controls/ui_axis.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

// A stored choice is found by its key, so a renamed camera key would bring back camLowIsDefaut.
constexpr const char* kCamLowKey = "opcrosscamlow";
constexpr const char* kAutoTurnKey = "opcrossturn";
constexpr const char* kWorldScene = "Scena111";

}  // namespace

void WorldHorseCrossMgr::SetupOptions() {
    // A stored 1 means the low camera; the scene's default counts only while nothing has been
    // stored.
    _camLowActive = Prefs::HasKey(kCamLowKey) ? Prefs::GetInt(kCamLowKey) == 1 : camLowIsDefaut;
    // Skips a button that was left out. The action is captured by copy because the click handler
    // outlives this call.
    const auto bind = [this](Button* button, std::function<void()> action) {
        if (!button) return;
        button->onClick.Add(this, [action] {
            PlayWorldSound(ESoundClipType::button1);
            action();
        });
    };
    bind(btnCamLow, [this] { SetCamLow(true); });
    bind(btnCamHigh, [this] { SetCamLow(false); });
    bind(btnCamOrbit, [this] { _playerHorseCross->ChangeOrbitCam(); });
    bind(btnQuit, [this] { QuitFromBrackets(); });
    bind(btnQuitGP, [this] { QuitFromRace(); });
    // In the opening phase closing the instructions is what starts the countdown; in the others
    // PreparStart starts it itself.
    bind(btnCloseInstructions, [this] {
        SetActive(panelInstructions, false);
        StartRoutine(StartCountDown());
    });
    // Bound without the click sound. No horse is the player's until the first race has been set
    // up, hence the test.
    if (btnJump) {
        btnJump->onClick.Add(this, [this] {
            if (_playerHorseCross) _playerHorseCross->CallJump();
        });
    }
    RefreshOptions();
}

// Only stores the choice and repaints the buttons. The cameras are picked in GiveToPlayer and
// PreparStart, which run for each race.
void WorldHorseCrossMgr::SetCamLow(bool aCamLow) {
    _camLowActive = aCamLow;
    Prefs::SetInt(kCamLowKey, aCamLow);
    Prefs::Save();
    RefreshOptions();
}

void WorldHorseCrossMgr::SetAutoTurn(bool aAutoTurn) {
    Prefs::SetInt(kAutoTurnKey, aAutoTurn);
    Prefs::Save();
    RefreshOptions();
}

void WorldHorseCrossMgr::RefreshOptions() {
    WUI_Util::SetSPrite(btnCamLow, _camLowActive ? optinOnSprite : optinOffSprite);
    WUI_Util::SetSPrite(btnCamHigh, _camLowActive ? optinOffSprite : optinOnSprite);
}

void WorldHorseCrossMgr::SetButtonsGP(bool aPlayingFase) {
    for (Button* button : {btnPush, btnEasy, btnJump}) SetActive(button, aPlayingFase);
    SetActive(panelRiding, aPlayingFase);
    SetActive(joystick, !aPlayingFase);
    SetActive(btnCamOrbit, !aPlayingFase);
    // A button that goes from under a finger must not stay pressed.
    UIAxis::horizontalValue = UIAxis::verticalValue = 0;
}

// The pace tip stays hidden for the rest of the race; GoPlay shows it again for the next one.
void WorldHorseCrossMgr::ShowSprintSignal() {
    SetActive(imgTip, false);
    ShowSignal(signalSprint);
}

// CreateHorses calls this too, so the gauges show the new race before the horses may move.
void WorldHorseCrossMgr::UpdateHorsePlayerHud() {
    const WorldHorseCross* horse = _playerHorseCross;
    if (!horse) return;
    WUI_Util::SetText(textPlayerTime, KestUtil::SecondsToTime(horse->phaseTime()));
    if (imgSpeed) imgSpeed->fillAmount = horse->GetCurrentSpeedNormal();
    if (imgStamina) imgStamina->fillAmount = horse->pace.currentStamina();
    // The target is clamped to the range of a fill, 0 to 1.
    if (imgLimit) imgLimit->fillAmount = Clamp01(horse->GetSpeedTargetNormal());
    const PaceTip tip = horse->GetTip();
    WUI_Util::SetSPrite(imgTip, tip == PaceTip::tooSlow   ? spriteTipGreen
                                : tip == PaceTip::tooFast ? spriteTipRed
                                                          : spriteTipBlue);
}

// The parents are switched, so whatever else sits under them goes and comes with the text and the
// gauge.
void WorldHorseCrossMgr::ShowTimeAndStamina(bool shown) {
    if (textPlayerTime) SetActive(textPlayerTime->object().parent(), shown);
    if (imgStamina) SetActive(imgStamina->object().parent(), shown);
}

void WorldHorseCrossMgr::QuitFromBrackets() {
    // In the final phase the player leaves without being asked, and nothing is refunded.
    if (currentEvent && currentEvent->currentPhase == WorldHorseCrossEvent::kFinalPhase)
        return Scene::Load(kWorldScene);
    if (!UIMsgManager::instance) return;
    UIMsgManager::instance->Ask(CrossMsgs::MSG_LEAVE_CONFIRM, this, [this](bool leave) { OnConfirmQuit(leave); });
}

void WorldHorseCrossMgr::QuitFromRace() {
    // Without a message manager no answer could come to end the pause, so the race is not paused
    // either.
    if (!UIMsgManager::instance) return;
    UIMsgManager::instance->InstaShowMsgConfirm(CrossMsgs::MSG_LEAVE_CONFIRM);
    UIMsgManager::Listen(this, [this](bool leave) { OnConfirmQuit(leave); });
    if (currentEvent) currentEvent->PauseEvent();
}

void WorldHorseCrossMgr::OnConfirmQuit(bool aConfirm) {
    // Done before the answer is looked at: the clock has to run again whether the player stays or
    // leaves for another scene.
    if (currentEvent && currentEvent->eventState == ECrossEventState::paused) currentEvent->UnPauseEvent();
    if (!aConfirm) return;
    // Only leaving in the opening phase gives the cost back; from the semi on it is forfeited.
    const bool opening = currentEvent && currentEvent->currentPhase == WorldHorseCrossEvent::kQuarterPhase;
    if (opening && _crossUIResult) _crossUIResult->RefundCost();
    Scene::Load(kWorldScene);
}

}  // namespace Kestrune
