/*
 * Turns keys, menu events and calls from other code into state switches, and keeps the objects
 * those switches work on. The entry points that take a horse store it, and any action point,
 * before they call `SetState`, because the switch reads both. Horses are placed from one template
 * into a shared list, along points gathered from the scene on first need. The rider is a single
 * object that is shown, dressed and hidden as walking begins and ends.
 */
#include "world/manager/world_manager.h"

#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "player_data/horse/horse.h"
#include "player_data/horse/world_horse_data.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/horse/world_horse_control.h"
#include "world/look/world_custom_char.h"
#include "world/manager/world_util.h"
#include "world/points/world_action_point.h"
#include "world/rider/world_rider_control.h"
#include "world/routes/waypoint.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

constexpr float kKeyRepeatSeconds = 0.3f;
constexpr const char* kAlreadyCleaned = "The horse has been cleaned already today. Try again later.";

// An empty list is searched again at the next call, so a search that finds nothing is not final.
// Tagged objects without a `Waypoint` are kept; those marked `keptClear` are left out.
void FindOnce(WorldUtil::Points& points, std::string_view tag) {
    if (!points.empty()) return;
    for (Object* found : Scene::FindAllWithTag(tag)) {
        const auto* waypoint = found->Get<Waypoint>();
        if (!waypoint || !waypoint->keptClear) points.push_back(found);
    }
}

// A difference of 0 days refuses and shows the message; 1 or more allows the action.
bool AllowOncePerDay(DateTime last, const std::string& refusal) {
    if (WorldUtil::DaysBetween(last, Time::Now()) > 0) return true;
    WorldUtil::Tell(refusal);
    return false;
}

}  // namespace

bool WorldManager::IsLive() {
    return instance && (instance->_worldState == EWorldState::world || instance->_worldState == EWorldState::rider);
}

void WorldManager::OnEnable() {
    instance = this;
    UICanvasManager::onOptionSelected.Add(this, &WorldManager::OnOptionSelected);
}

void WorldManager::OnDisable() {
    UICanvasManager::onOptionSelected.Remove(this);
}

void WorldManager::Start() {
    instance = this;
    if (horseControl) WorldUtil::SetChildActive(&horseControl->object(), "Rider_Mounted", false);
}

void WorldManager::Update() {
    using enum EWorldState;
    // `GetKey` stays true while the key is held, so the time stamp spaces the switches: one at
    // 10.0 s blocks the next until after 10.3 s. Without it the state would flip every frame.
    if (Input::GetKey("f") && Time::time() > _lastTimeChangeState + kKeyRepeatSeconds) {
        _lastTimeChangeState = Time::time();
        if (_worldState == menu || _worldState == rider) {
            SetState(world);
        } else if (_worldState == world) {
            SetState(menu);
        }
    }
    // Reads the state that the block above may just have changed: if both keys go down in the menu
    // and the switch to `world` succeeds, this one does nothing.
    if (Input::GetKeyDown("r") && (_worldState == menu || _worldState == rider)) {
        SetState(_worldState == menu ? rider : menu);
    }
}

void WorldManager::OnOptionSelected(UICanvasOption& aCavnasOption) {
    const bool preview = aCavnasOption.canvasOptionId == EUIOptionId::none;
    SetDefaultHorseControlActive(preview, preview);
}

// With `aRefresh` the preview takes on another random horse of the player's; without it, or when
// the player has none, it keeps its present looks.
void WorldManager::SetDefaultHorseControlActive(bool aActive, bool aRefresh) {
    if (!horseControl) return;
    horseControl->object().SetActive(aActive);
    if (!aRefresh) return;
    if (const HorsePtr horse = WorldUtil::GetRandomPlayerHorse()) {
        WUI_Util::SetupHorseDetail(&horseControl->object(), horse.get());
    }
}

// Without a horse this drops the trail and stops short of `SetState`, so the switches themselves
// can call it to clear the point without starting another switch.
void WorldManager::SetCurrentWorldActionPoint(WorldActionPoint* aWAP, WorldHorseControl* aWHC) {
    _currentWorldActionPoint = aWAP;
    _horseFromMenuPoint = aWHC;
    if (aWAP && UITipManager::instance) UITipManager::instance->SomeActionWasSelected();
    if (!aWHC) {
        if (_horseHumanControl) _horseHumanControl->ActionPointWasSelected(nullptr);
        return;
    }

    SetState(EWorldState::world);
    // The switch may have been refused, which can leave no horse in hand to lead.
    if (!_horseHumanControl || !aWAP) return;
    aWAP->SetHorseCam(vCamHorse);
    aWAP->SetOnOff(true);
    _horseHumanControl->SetIsPulling(true);
    _horseHumanControl->ActionPointWasSelected(aWAP);
    PlayWorldSound(ESoundClipType::actionPointSelected);
}

bool WorldManager::CheckCanDoAction(WorldActionPoint* aWAP, WorldHorseControl* aWHC) {
    // With no point, no control or no horse behind it there is no date to compare, so the action
    // is allowed.
    if (!aWAP || !aWHC || !aWHC->horse()) return true;
    const Horse& horse = *aWHC->horse();
    switch (aWAP->GetHorseActionAnim()) {
        case EHorseActionAnim::grooming:
            return AllowOncePerDay(horse.lastTimeGroomed, MsgManager::MSG_HORSEALREADYGROO());
        case EHorseActionAnim::feed: return AllowOncePerDay(horse.lastTimeAte, MsgManager::MSG_HORSEALREADYFEED());
        case EHorseActionAnim::clean:
            return AllowOncePerDay(WorldHorseData::instance().GetHorseWorld(horse.id).lastTimeClean, kAlreadyCleaned);
        default: return true;
    }
}

void WorldManager::RideHorse(WorldHorseControl* aWHC) {
    _horseFromMenuPoint = aWHC;
    if (!aWHC) return;
    SetState(EWorldState::world);
    if (_horseHumanControl) _horseHumanControl->SetIsPulling(false);
}

// The horse in hand is released before the placement, so that the list handed back is not missing
// it. The caller gets a copy of the list.
HorseControls WorldManager::PreparForStables() {
    ReleaseHorse();
    CreatePlayerHorseOnWorld(true);
    for (WorldHorseControl* control : _horsesControlAiList) control->Stop();
    return _horsesControlAiList;
}

bool WorldManager::CreatePlayerHorseOnWorld(bool aIncludeCalf) {
    if (!horseControl) return false;
    FindOnce(_waypoints, Waypoint::kTag);
    FindOnce(_fixedPoints, "Fixedpoint");
    // The template is active just while the horses are made from it. It ends up hidden even when
    // none was placed, so a caller that stays in the menu must show it again.
    horseControl->object().SetActive(true);
    const bool placed =
        WorldUtil::InstantiatePlayerHorses(*horseControl, _horsesControlAiList, _waypoints, _fixedPoints, aIncludeCalf);
    horseControl->object().SetActive(false);
    return placed;
}

Object* WorldManager::riderTransform() const {
    return riderControl ? &riderControl->object() : nullptr;
}

void WorldManager::SetRiderOn() {
    if (!riderControl) return;
    riderControl->object().SetActive(true);
    riderControl->SetEnabled(true);
    riderControl->SetCam(vCamRider);
    // The flag is cleared only once a binder exists and has been used; until then each showing
    // tries again.
    if (customCharNeedUpate && WorldCustomChar::instance) {
        riderControl->UpdateCustomChar(WorldCustomChar::instance->GetCurrentGender());
        customCharNeedUpate = false;
    }
    riderControl->PlayAnimState("Base Layer.idle");
}

void WorldManager::SetRiderOff() {
    if (!riderControl) return;
    riderControl->object().SetActive(false);
    riderControl->SetEnabled(false);
}

void WorldManager::SetRiderOnWithAnimState(std::string_view aState) {
    // `SetRiderOn` starts the idle animation, so the requested state has to be played after it.
    SetRiderOn();
    if (riderControl) riderControl->PlayAnimState(aState);
}

void WorldManager::ChangeOrbitCam() {
    if (_worldState == EWorldState::world && _horseHumanControl) _horseHumanControl->ChangeOrbitCam();
    if (_worldState == EWorldState::rider && riderControl) riderControl->ChangeOrbitCam();
}

}  // namespace Kestrune
