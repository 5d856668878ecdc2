/*
 * Carries one care action, or a departure, from the horse's arrival to its end. HorseArive either
 * leaves for training or events, waits for a food to be picked, or goes straight to ProceedArrive,
 * which poses the horse, takes over the camera and starts the clock. Update then drives the bar,
 * runs the step that takes effect near the end, and closes the point when the time is up.
 * _horseArrived and _timeActionStart hold the progress; leaving by any route resets both.
 */
#include "world/points/world_action_point.h"

#include "competitions/jumping/match_manager.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/levels/world_level_manager.h"
#include "world/cameras/cam_pan.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/routes/waypoint.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_tip_manager.h"
#include "world_ui/pickers/wui_pick_feed.h"

namespace Kestrune {
namespace {

constexpr float kStepShare = 0.9f;  // of the action's time, after which it takes effect
constexpr float kFinalTipSeconds = 9;

void GoToEvents(const HorsePtr& horse) {
    MatchManager::instance().horsePlayerSelected = horse;
    Scene::Load("R7 Scene_SelectEvent");
}

}  // namespace

void WorldActionPoint::OnEnable() {
    WorldManager::onWorldStateChange.Add(this, &WorldActionPoint::OnWorldStateChange);
    ListenToAnswers();
    if (!pickFeed) return;
    pickFeed->onPickFood.Add(this, &WorldActionPoint::OnPickFood);
    pickFeed->onCancel.Add(this, &WorldActionPoint::OnCancelPickFood);
}

void WorldActionPoint::OnDisable() {
    WorldManager::onWorldStateChange.Remove(this);
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
    if (!pickFeed) return;
    pickFeed->onPickFood.Remove(this);
    pickFeed->onCancel.Remove(this);
}

Vec3 WorldActionPoint::wpInitialPos() const {
    return wpInitial ? wpInitial->object().position() : Vec3();
}

void WorldActionPoint::SetHorseCam(VirtualCamera* aHorseCam) {
    _horseCam = aHorseCam;
}

void WorldActionPoint::Summon(WorldHorseControl& horse, Vec3 start) {
    // Placed first, so that the trail is laid from where the horse really is.
    if (start != Vec3()) WorldUtil::SnapToGorund(horse.object().SetPosition(start));
    WorldManager::instance->SetCurrentWorldActionPoint(this, &horse);
    WorldUtil::LookY(horse.object(), object().position());
}

void WorldActionPoint::SetOnOff(bool aON) {
    // Done for both directions, so switching on twice does not leave a second marker behind.
    RemoveMarker();
    _isOn = aON;
    if (!aON) {
        if (_vCam) _vCam->priority = 0;
        // A time equal to the duration gives a share of 1, so the bar is left full.
        RefreshBar(actionDuration);
        SetActive(panelAction, false);
        return;
    }
    // Setup binds the cancel button, so it must run once and not at every switching on.
    if (!std::exchange(_setuped, true)) Setup();
    if (!endPointFX) return;
    _fxInstance = Object::Instantiate("EndPointFX", endPointFX);
    _fxInstance->SetPosition(object().position()).SetRotation(object().rotation());
}

void WorldActionPoint::Setup() {
    _vCam = object().GetInChildren<VirtualCamera>();
    _spot = object().Find("horse_position");
    if (!panelAction) return;
    // Inactive buttons are included because the panel may be hidden at this moment. Every button
    // with the tag is bound to Close, but the last one found is the one that is shown and hidden
    // later.
    for (Button* button : panelAction->object().GetAllInChildren<Button>(Inactive::include)) {
        if (button->object().tag != "CloseBtn") continue;
        _btnCancel = button;
        BindButton(button, *this, ESoundClipType::buttonCancel, [this] { Close(); });
    }
    FindTimeBar();
}

void WorldActionPoint::RemoveMarker() {
    if (Object* marker = std::exchange(_fxInstance, nullptr)) marker->Destroy();
}

void WorldActionPoint::OnWorldStateChange(EWorldState aState) {
    // The keys can leave the led horse behind without asking the point.
    if (!_isOn || aState == EWorldState::world) return;
    if (_horseArrived && pickFeed) pickFeed->Hide();
    // Zero stops Update, and without an arrived horse a late choice from the food picker is
    // ignored.
    _timeActionStart = 0;
    _horseArrived = nullptr;
    SetOnOff(false);
}

void WorldActionPoint::HorseArive(WorldHorseControl& aHorseControl) {
    if (UICanvasManager::instance) UICanvasManager::instance->SetActiveSkipToActionBtn(false);
    // The horse reports in every frame, so only its first call may start the action. Close clears
    // _horseArrived, which lets the same horse arrive again.
    if (_horseArrived == &aHorseControl) return;
    _horseArrived = aHorseControl;
    _donePrefabCalled = _finished = false;
    SetActive(_btnCancel, true);

    switch (horseActionAnim) {
        case EHorseActionAnim::goTrain: return MatchManager::instance().StartTraining(aHorseControl.horse());
        case EHorseActionAnim::goEvent: return GoToEvents(aHorseControl.horse());
        case EHorseActionAnim::feed:
            // The clock does not start yet: OnPickFood goes on to ProceedArrive, and
            // OnCancelPickFood closes the point.
            if (pickFeed) WUI_PickFeed::Show(pickFeed);
            return;
        default: return ProceedArrive();
    }
}

void WorldActionPoint::OnPickFood(int aFood) {
    if (!_horseArrived) return;
    _selectedFood = aFood;
    ProceedArrive();
}

void WorldActionPoint::OnCancelPickFood() {
    if (_horseArrived) Close();
}

void WorldActionPoint::ProceedArrive() {
    Object& horse = _horseArrived->object();
    if (_spot) horse.SetRotation(_spot->rotation()).SetPosition(_spot->position());
    // Counted from the horse camera's priority, so the point's camera ranks above it by
    // kTakeOverPriority whatever that priority is.
    if (_vCam) _vCam->priority = (_horseCam ? _horseCam->priority : 0) + kTakeOverPriority;
    RemoveMarker();
    _timeActionStart = Time::time();
    _horseArrived->SetAction(horseActionAnim, animSpeed, crinaAnimSpeed);
    WUI_Util::SetItemsOff(&horse);
    // SetOnOff leaves the bar full, so it is emptied before the panel appears.
    RefreshBar(0);
    SetActive(panelAction, true);
    PlayWorldSound(ESoundClipType::actionPointArrive);
}

void WorldActionPoint::Update() {
    if (_timeActionStart <= 0) return;
    // The step comes first, since one long frame can carry the clock past both it and the end.
    const float elapsed = Time::time() - _timeActionStart;
    // With a duration of 20 seconds the step runs in the first frame after 18 seconds. The flag
    // then keeps later frames from running it again.
    if (RefreshBar(elapsed) > kStepShare && !std::exchange(_donePrefabCalled, true)) RunStep();
    if (elapsed > actionDuration) End();
}

// Update compares the result with kStepShare, so the 0 given when ShowProgress reports false holds
// the step back.
float WorldActionPoint::RefreshBar(float aTime) {
    const float share = aTime / actionDuration;
    return ShowProgress(share) ? share : 0;
}

// Reached directly from RunStep or Cleaning, or from a server answer to feeding or grooming. The
// cancel button goes because the effect has already happened.
void WorldActionPoint::FinishAction() {
    _finished = true;
    if (WorldLevelManager::instance) WorldLevelManager::instance->ActionDone(horseActionAnim);
    SetActive(_btnCancel, false);
    ShowDoneMark();
}

void WorldActionPoint::End() {
    Close();
    // Close leaves _finished as it was, so it can still be read here; HorseArive resets it. An
    // action whose answer is not in by now ends without its final message, and a text of one
    // character counts as none.
    if (!_finished || Strings::Length(finalMsg) <= 1) return;
    if (useTipPanel && UITipManager::instance) {
        UITipManager::instance->ShowEventualTip(finalMsg, kFinalTipSeconds);
    } else {
        WorldUtil::Tell(finalMsg);
    }
}

void WorldActionPoint::Close() {
    _timeActionStart = 0;
    // Comes before SetState, because OnWorldStateChange clears _horseArrived when the new state
    // reaches it.
    if (_horseArrived) _horseArrived->SetAction(EHorseActionAnim::none, animSpeed, crinaAnimSpeed);
    WorldManager::instance->SetState(EWorldState::rider);
    SetOnOff(false);
    _horseArrived = nullptr;
}

}  // namespace Kestrune
