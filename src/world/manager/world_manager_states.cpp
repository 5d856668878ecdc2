// The world manager's switches from one state to another.

#include "engine/graphics/virtual_camera.h"
#include "engine/physics/physics.h"
#include "player_data/horse/horse.h"
#include "player_data/levels/world_level_manager.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/cameras/cam_pan.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/points/world_action_point.h"
#include "world/rider/world_rider_control.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

constexpr float kMountReach = 16;
constexpr float kDismountGap = 2.5f;

void SetPriority(VirtualCamera* camera, int priority) {
    if (camera) camera->priority = priority;
}

// The new camera is set above the old one's priority before that is reset: from 10, it gets 10
// plus `kTakeOverPriority`, and the old one drops to 0. Reversing the lines would lose the value
// to build on.
void HandOver(VirtualCamera* from, VirtualCamera* to) {
    SetPriority(to, (from ? from->priority : 0) + kTakeOverPriority);
    SetPriority(from, 0);
}

// `HideCurrentOption` both hides the menu view and returns the number the new camera must exceed;
// without a HUD, 0 serves.
void TakeOverFromMenu(VirtualCamera* camera) {
    UICanvasManager* hud = UICanvasManager::instance;
    SetPriority(camera, (hud ? hud->HideCurrentOption() : 0) + kTakeOverPriority);
}

/// Puts the rider a step from the horse and facing it, on a side where no wall or fence lies between.
void StandBeside(Object& rider, Vec3 horse, Quat heading) {
    constexpr float kHipHeight = 2.5f, kHalfWidth = 0.9f;
    // The probe starts 2.5 above and 2.5 ahead of the horse's position, in the horse's own
    // heading.
    const Vec3 shoulder = horse + heading * Vec3(0, kHipHeight, kDismountGap);
    for (float facing : {90.f, -90.f, 180.f}) {
        // The rotation is applied before `forward()` is read, since C++ evaluates the object of a
        // call before its arguments. Stepping back 2.5 along the new forward leaves the rider
        // facing the horse.
        rider.SetRotation(heading * Euler(0, facing, 0)).SetPosition(horse - kDismountGap * rider.forward());
        const Vec3 step = rider.position() + kUp * kHipHeight - shoulder;
        // The two sides are tried first, and a blocked one moves on to the next. At 180 the rider
        // stands 2.5 ahead of the horse, which for an upright horse is right below the probe's
        // start: the step has no length and so no direction to cast. That place is therefore taken
        // untested, as the last resort.
        if (facing == 180 || !Physics::SphereCast(shoulder, kHalfWidth, Normalized(step), Length(step))) break;
    }
    WorldUtil::SnapToGorund(rider);
}

void ShowMenu() {
    UICanvasManager* hud = UICanvasManager::instance;
    if (hud && !hud->ReturnToPriorOption()) hud->ShowCurrentOpton();
}

}  // namespace

void WorldManager::SetState(EWorldState aState) {
    if (Leave(aState)) Enter(aState);
}

// Runs while `_worldState` still holds the old state. Pairs not named here, including a switch to
// the same state, need no work of their own and pass, so `Enter` runs for them too.
bool WorldManager::Leave(EWorldState aState) {
    using enum EWorldState;
    if (_worldState == rider) {
        if (UICanvasManager::instance) UICanvasManager::instance->CloseCurrentWorldMenuPoint();
        if (aState == world) return Mount();
        if (aState == menu) MenuFromRider();
    } else if (_worldState == world) {
        // Saved on every switch out of `world`, and also when `world` is set again, as happens
        // when a point is chosen while riding.
        if (WorldLevelManager::instance) WorldLevelManager::instance->levelData().Save();
        if (aState == rider) Dismount();
        if (aState == menu) MenuFromHorse();
    } else if (_worldState == menu) {
        if (aState == rider) return WalkFromMenu();
        if (aState == world) return RideFromMenu();
    }
    return true;
}

void WorldManager::Enter(EWorldState aState) {
    using enum EWorldState;
    // The state is stored first and the event raised last, so listeners that ask for the state get
    // the new one and find the views already set.
    _worldState = aState;
    if (UICanvasManager* hud = UICanvasManager::instance) {
        // Hiding a view that stays makes it begin anew.
        hud->SetActiveRiderView(false);
        hud->SetActiveWorldView(false);
        if (aState == rider) hud->SetActiveRiderView(true);
        if (aState == world) hud->SetActiveWorldView(true);
        // An action point swaps the buttons: with one, skipping to it is offered in place of
        // dismounting and jumping.
        hud->SetActiveDismountBtn(aState == world && !_currentWorldActionPoint);
        hud->SetActiveJumpBtn(aState == world && !_currentWorldActionPoint);
        hud->SetActiveSkipToActionBtn(aState == world && _currentWorldActionPoint);
    }
    SetDefaultHorseControlActive(aState == intro || aState == menu, aState == intro);
    PlayWorldSound(ESoundClipType::worldModeChange);
    onWorldStateChange.Raise(aState);
}

// A horse chosen beforehand is taken at any distance; otherwise the closest within 16 units is.
// Both refusals come before the rider or a camera is touched, so a failed attempt leaves the
// player walking.
bool WorldManager::Mount() {
    if (!riderControl) return false;
    const bool chosen = _horseFromMenuPoint;
    WorldHorseControl* horse =
        chosen ? _horseFromMenuPoint.get()
               : WorldUtil::GetClosestWHC(riderControl->object().position(), kMountReach, _horsesControlAiList);
    if (!horse) return false;

    riderControl->DisableOrbitCam();
    SetRiderOff();
    HandOver(vCamRider, vCamHorse);
    WorldUtil::AssumeWHCControl(*horse, vCamHorse, _horsesControlAiList);
    if (_horseHumanControl) _horseHumanControl->ActionPointWasSelected(nullptr);
    TakeHorse(*horse);
    // A chosen horse may have come with an action point, which must survive the switch. A horse
    // taken by nearness ends whatever errand was left.
    if (!chosen) SetCurrentWorldActionPoint(nullptr, nullptr);
    _horseFromMenuPoint = nullptr;
    return true;
}

// Placement comes first because it can refuse, and the menu must still be up if it does.
bool WorldManager::WalkFromMenu() {
    if (!PlaceHorsesForMenu()) return false;
    TakeOverFromMenu(vCamRider);
    SetRiderOn();
    return true;
}

// Tells the two cases apart for the player: no adult horse at all, or adults but none ready to
// ride. Both are checked before any horse is placed.
bool WorldManager::RideFromMenu() {
    if (WorldUtil::GetAdultPlayerHorses().empty()) {
        WorldUtil::Tell(MsgManager::MSG_NEEDBUYHORSE());
        return false;
    }
    const HorsePtr saddled = WorldUtil::GetRandomEuipedHorse();
    if (!saddled) {
        WorldUtil::Tell(UIMsgManager::MSG_NEED_SADDLE_TO_RIDE());
        return false;
    }
    if (!PlaceHorsesForMenu()) return false;

    TakeOverFromMenu(vCamHorse);
    WorldHorseControl* horse = WorldUtil::AssumeHorseControl(saddled, vCamHorse, _horsesControlAiList);
    if (horse) TakeHorse(*horse);
    return horse;
}

bool WorldManager::PlaceHorsesForMenu() {
    // The placement itself tells the player when there is no horse.
    if (CreatePlayerHorseOnWorld(false)) return true;
    // The attempt has hidden the preview horse, which belongs to the menu the player stays in. It
    // returns without being swapped for another.
    SetDefaultHorseControlActive(true, false);
    return false;
}

void WorldManager::Dismount() {
    HorsePtr ridden;
    Vec3 position;
    Quat rotation;
    if (WorldHorseControl* horse = _horseHumanControl) {
        horse->DisableOrbitCam();
        // Horse and pose are copied now, because releasing clears `_horseHumanControl` and the
        // placement below sets the horses out anew. The copies let the same horse be found and put
        // back where the rider got off.
        ridden = horse->horse();
        position = horse->object().position();
        rotation = horse->object().rotation();
        ReleaseHorse();
        WorldUtil::DisableAis(_horsesControlAiList);
    }
    CreatePlayerHorseOnWorld(false);
    HandOver(vCamHorse, vCamRider);
    SetRiderOn();

    Object* rider = riderTransform();
    // Getting off at an action point puts the rider on the point itself; elsewhere the horse idles
    // where it stopped and the rider stands beside it.
    if (_currentWorldActionPoint) {
        if (rider) rider->SetPosition(_currentWorldActionPoint->object().position());
    } else if (ridden) {
        WorldUtil::SetIdleAtPostion(_horsesControlAiList, *ridden, position, rotation);
        if (rider) StandBeside(*rider, position, rotation);
    }
    // Cleared last, since the placing above reads the point. `Enter` then finds none.
    SetCurrentWorldActionPoint(nullptr, nullptr);
}

void WorldManager::MenuFromRider() {
    if (riderControl) riderControl->DisableOrbitCam();
    SetPriority(vCamRider, 0);
    ShowMenu();
    SetCurrentWorldActionPoint(nullptr, nullptr);
    SetRiderOff();
    WorldUtil::DisableAis(_horsesControlAiList);
}

void WorldManager::MenuFromHorse() {
    if (_horseHumanControl) _horseHumanControl->DisableOrbitCam();
    SetPriority(vCamHorse, 0);
    ShowMenu();
    if (!_horseHumanControl) return;
    // Must precede the release: it takes the trail off the horse through `_horseHumanControl`,
    // which the release sets to null.
    SetCurrentWorldActionPoint(nullptr, nullptr);
    ReleaseHorse();
    WorldUtil::DisableAis(_horsesControlAiList);
}

void WorldManager::TakeHorse(WorldHorseControl& aWHC) {
    _horseHumanControl = aWHC;
    WUI_Util::SetItems(&aWHC.object(), aWHC.horse().get(), true);
    if (UICanvasManager::instance) UICanvasManager::instance->SetHorseRideName(aWHC.horse().get());
}

// Does nothing when no horse is in hand, so callers need not check. The pointer is cleared after
// the calls that still need the horse.
void WorldManager::ReleaseHorse() {
    if (!_horseHumanControl) return;
    _horseHumanControl->SetIsPulling(false);
    WorldUtil::DeAssumeHorseControl(*_horseHumanControl, true, _horsesControlAiList);
    _horseHumanControl = nullptr;
    if (UICanvasManager::instance) UICanvasManager::instance->SetHorseRideName(nullptr);
}

}  // namespace Kestrune
