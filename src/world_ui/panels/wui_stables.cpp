/*
 * Shows the horses in the stalls, with one index for the shown horse and one for its stall, moved
 * together by Step. MyStart fetches the controllers, fills the stalls, aims the camera's target
 * and fills the card; it runs when the option is opened and again after a sale. A foal is shown as
 * a separate calf model while its horse stays hidden in the same place. Update checks the shown
 * foal about once a second, and the models are swapped when it has grown up.
 */
#include "world_ui/panels/wui_stables.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr float kGrowthCheckSeconds = 1;

DateTime Now() {
    return ProfileData::instance().estimatedServerTime();
}

}  // namespace

void WUI_Stables::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnSellHorseReturn.Add(this, &WUI_Stables::OnSellHorseReturn);
    cloud.OnSellHorseError.Add(this, &WUI_Stables::OnSellHorseError);
    UICanvasManager::onOptionSelected.Add(this, &WUI_Stables::OnOptionSelected);
}

void WUI_Stables::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
    UICanvasManager::onOptionSelected.Remove(this);
}

void WUI_Stables::OnOptionSelected(UICanvasOption& aCavnasOption) {
    if (aCavnasOption.canvasOptionId != EUIOptionId::stables) return DestroyCalfs();
    // The camera itself is not moved, only the object it looks at. An option without a camera
    // keeps the earlier target.
    if (aCavnasOption.vCam) _lookAT = aCavnasOption.vCam->lookAt;
    MyStart();
}

void WUI_Stables::MyStart() {
    if (!std::exchange(_started, true)) {
        SetupButtons();
        MeasureBars();
    }
    // Reset before LayHorses and LookAtSpot, which read both. After a sale the list may be
    // shorter, and the old index could lie past its end.
    _currentSpotIdx = _currentHorseIdx = 0;
    _playerHorsesControl = WorldManager::instance->PreparForStables();
    LayHorses(1);
    LookAtSpot(true);
    SetupAttrs();
}

// Gives null outside the list, so callers can ask for the neighbour on either side without
// checking. std::ssize is signed, which keeps the comparison with an int sound.
WorldHorseControl* WUI_Stables::ControlAt(int index) const {
    return index >= 0 && index < std::ssize(_playerHorsesControl) ? _playerHorsesControl[index].get() : nullptr;
}

void WUI_Stables::Step(int direction) {
    // At the first or last horse the step ends here, without a sound or a change.
    if (!HasValidSpot() || !ControlAt(_currentHorseIdx + direction)) return;
    PlayWorldSound(ESoundClipType::buttonSelection);
    _currentHorseIdx += direction;
    _currentSpotIdx += direction;

    const bool pastEnd = _currentSpotIdx < 0 || _currentSpotIdx >= std::ssize(spots);
    if (pastEnd) {
        // With 4 stalls and 6 horses, a step forward from horse 3 in stall 3 puts horse 4 in stall
        // 0 and horse 5 in stall 1. A step back from there puts horses 3 to 0 in stalls 3 to 0.
        _currentSpotIdx = direction > 0 ? 0 : int(spots.size()) - 1;
        LayHorses(direction);
    }
    // After refilling, the target jumps, since gliding would sweep past all the stalls.
    LookAtSpot(pastEnd);
    SetupAttrs();
    CHeckHorseBeComeAdult();
}

// The stall index must be at the end the direction starts from: 0 going forward, the last one
// going back. From a stall in between, the loop would run outside spots.
void WUI_Stables::LayHorses(int direction) {
    for (WorldHorseControl* control : _playerHorsesControl) SetActive(control, false);
    DestroyCalfs();
    for (int i = 0; i < std::ssize(spots); ++i) {
        WorldHorseControl* control = ControlAt(_currentHorseIdx + i * direction);
        if (control) PutInStall(*control, *spots[_currentSpotIdx + i * direction]);
    }
}

void WUI_Stables::PutInStall(WorldHorseControl& control, const Object& spot) {
    // A foal's horse is placed too, although hidden: the calf copies its pose, and the grown horse
    // later appears on the same spot.
    Object& horse = control.object().SetPosition(spot.position()).SetRotation(spot.rotation());
    control.PlayIdle();
    if (!calfModel || !control.horse()->IsCalf(Now())) return horse.SetActive(true);

    Object& calf = Object::Instantiate("Calf", calfModel, horse.parent());
    calf.SetLocalPosition(horse.localPosition()).SetLocalRotation(horse.localRotation());
    WUI_Util::SetupHorseDetail(&calf, control.horse().get());
    _calfs.push_back({control, calf});
}

void WUI_Stables::DestroyCalfs() {
    // The exchange empties _calfs before anything is destroyed, so a second call finds no old
    // entries.
    for (const HorseAndCalf& pair : std::exchange(_calfs, {})) {
        if (pair.calf) pair.calf->Destroy();
    }
}

void WUI_Stables::LookAtSpot(bool atOnce) {
    if (!_lookAT || !HasValidSpot()) return;
    const Vec3 place = spots[_currentSpotIdx]->position();
    // A glide still under way would go on pulling the target towards the previous stall.
    Tween::Stop(*_lookAT);
    if (atOnce) {
        _lookAT->SetPosition(place);
    } else {
        Tween::MoveTo(*_lookAT, place, {.seconds = moveTime, .ease = Ease::outCubic});
    }
}

void WUI_Stables::SetupAttrs() {
    SetActive(btnPrior, ControlAt(_currentHorseIdx - 1));
    SetActive(btnNext, ControlAt(_currentHorseIdx + 1));
    WUI_Util::SetText(textCountHorses, fmt::format("{}/{}", _currentHorseIdx + 1, _playerHorsesControl.size()));

    const WorldHorseControl* control = ControlAt(_currentHorseIdx);
    _horse = control ? control->horse() : nullptr;
    SetActive(horseCard, _horse != nullptr);
    // Has to come before RefreshGrowth, which returns early while the bar is inactive.
    WUI_Util::SetImageAndParentActive(barCalfProgress, _horse && _horse->IsCalf(Now()));
    if (_horse) {
        // The calculated values are refreshed before ShowSheet and RefreshInfos read them.
        _horse->CalculeAttrs(Now());
        RefreshGrowth();
        WUI_Util::SetText(txtHorseName, _horse->name);
        ShowSheet(*_horse, _horse->mindfulnessCalc());
    }
    RefreshInfos();
}

void WUI_Stables::RefreshInfos() {
    ProfileData& profile = ProfileData::instance();
    WUI_Util::SetText(playerCoins_txt, std::to_string(profile.coins));
    WUI_Util::SetText(playerGems_txt, std::to_string(profile.gems));
    // The texts have just been written, so these requests are met. The two for condition and
    // morale are lowered further down, only when a horse is shown.
    profile.refreshData.refreshCoins = profile.refreshData.refreshCash = false;
    if (!_horse) return;
    WUI_Util::SetText(txtInfo, _horse->GetWornItemsInfo());
    WUI_Util::SetText(txtCondition, fmt::format("{} %", _horse->conditionCalc()));
    WUI_Util::SetText(txtMorale, fmt::format("{} %", _horse->confidenceCalc()));
    profile.refreshData.refreshCondition = profile.refreshData.refreshConfidence = false;
}

void WUI_Stables::Update() {
    // The countdown runs only while there is a horse, because the first test cuts the second
    // short.
    if (!_horse || (_timeCheckCalf -= Time::deltaTime()) > 0) return;
    _timeCheckCalf = kGrowthCheckSeconds;
    RefreshGrowth();
}

void WUI_Stables::RefreshGrowth() {
    if (!barCalfProgress || !barCalfProgress->object().activeSelf()) return;
    if (_horse->IsCalf(Now())) {
        barCalfProgress->fillAmount = Clamp01(_horse->CalfPercent(Now()));
        return;
    }
    // Once hidden, the bar makes later calls return at the top, so the change to an adult is
    // handled once.
    WUI_Util::SetImageAndParentActive(barCalfProgress, false);
    CHeckHorseBeComeAdult();
}

void WUI_Stables::CHeckHorseBeComeAdult() {
    for (const auto& [control, calf] : _calfs) {
        // Goes through all the foals laid out, not just the shown one. An active horse has already
        // been swapped; its calf stays in the list, hidden, until DestroyCalfs.
        if (!control || control->object().activeSelf() || control->horse()->IsCalf(Now())) continue;
        control->object().SetActive(true);
        SetActive(calf, false);
    }
}

}  // namespace Kestrune
