/*
 * Runs the facilities scene: choosing a facility, changing the horse in it, buying, and earning
 * experience. Choosing a facility sets `_canInteract`, which the horse's own component reads
 * before it accepts taps. While the horse turns, that component fills the bar here frame by frame,
 * and a full bar goes on to the level data. A purchase waits in `_facilityToBuy` until the message
 * box answers.
 */
#include "stable/facilities/horse_interac_mgr.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/levels/world_level_manager.h"
#include "player_data/messages/message_table.h"
#include "player_data/profile/profile_data.h"
#include "stable/facilities/facility_purchase.h"
#include "stable/facilities/horse_interactive.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

constexpr Message kEarned{"You've earned {} XP", "你获得了{}点经验"};
constexpr float kTipSeconds = 6;

}  // namespace

// Gives references to the fields themselves, not copies. Any id without a case of its own falls to
// the first arena.
HorseInteracMgr::Site HorseInteracMgr::siteOf(EFacilityID id) {
    switch (id) {
        case EFacilityID::arena2: return {btnArean2, rootArean2, horseInteract_Arena2};
        case EFacilityID::pool: return {btnPool, rootPool, horseInteract_Pool};
        case EFacilityID::mill: return {btnMill, rootMill, horseInteract_Mill};
        default: return {btnArean1, rootArean1, horseInteract_Arena1};
    }
}

// The facility data and the level must be loaded before a facility is selected, as the selection
// reads whether it is built. The static level is the one that `OfferFacility` compares with a
// facility's requirement.
void HorseInteracMgr::Start() {
    _facilityData = WorldFacilityData(facilitiesConfig);
    _facilityData.Load();
    _levelData.Load();
    WorldLevelManager::staticCurrentLevel = _levelData.currentLevel;
    _playerHorses = ProfileData::instance().GetNotCalfHorses(true, true);
    SetupButtons();
    SelectFacility(EFacilityID::arena1);
    // Steps from index -1 to 0. It comes after the selection, which chooses the place that the
    // horse is put in. Without horses it changes nothing.
    NextHorse();
    CheckBtnsHorses();
}

void HorseInteracMgr::Update() {
    // Brings the horse buttons back once a turning horse has come to a stand, since turning hides
    // them.
    if (_canInteract && !_btnsHorseActive) CheckBtnsHorses();
}

void HorseInteracMgr::SetupButtons() {
    const auto bind = [this](Button* button, std::function<void()> action) {
        BindButton(button, *this, ESoundClipType::button1, std::move(action));
    };
    for (Button* quit : {btnQuit, btnQuitPanel}) bind(quit, [] { Scene::Load("Scena111"); });
    for (EFacilityID id : kFacilityIds) bind(siteOf(id).button, [this, id] { SelectFacility(id); });
    bind(btnBuy, [this] {
        // Read at the tap and not at binding, so it buys the facility then on show.
        if (_facilitySelected) BuyFacility(_facilitySelected->id);
    });
    // Wraps a page turn so that the new horse starts with an empty bar, and the buttons are then
    // matched to its place in the list.
    const auto paging = [this](void (HorseInteracMgr::*turn)()) {
        return [this, turn] {
            (this->*turn)();
            ResetBar();
            CheckBtnsHorses();
        };
    };
    bind(btnNextHorse, paging(&HorseInteracMgr::NextHorse));
    bind(btnPriorHorse, paging(&HorseInteracMgr::PriorHorse));
}

// Switches every site off before one is switched on, so no earlier facility or horse stays in
// view.
void HorseInteracMgr::SelectFacility(EFacilityID aId) {
    if (!_facilityData.facilitiesConfig()) return;
    for (EFacilityID id : kFacilityIds) {
        SetActive(siteOf(id).root, false);
        SetHorseInteractiveActive(siteOf(id).horse, false);
    }
    SetActive(panelBuy, false);
    _facilitySelected = _facilityData.GetFacility(aId);
    if (!_facilitySelected) return;

    const Site site = siteOf(aId);
    SetActive(site.root, true);
    if (site.horse) _selectedHorseInteractive = site.horse;
    _canInteract = _facilitySelected->GetBuilded();
    if (!_canInteract) {
        SetActive(panelBuy, true);
        WUI_Util::SetText(textFacilityToBy, _facilitySelected->name());
        WUI_Util::SetText(textFacilityPrice, fmt::format("${}", _facilitySelected->price));
        WUI_Util::SetText(textFacilityRequiredXP, std::to_string(_facilitySelected->levelRequirement));
    }
    WUI_Util::SetText(textFacility, _facilitySelected->name());
    // This also stops the horse, so the check of the buttons below is not held back by a turn
    // begun earlier.
    SetupHorse();
    ResetBar();
    CheckBtnsHorses();
}

void HorseInteracMgr::ShowHorse(int index) {
    if (index < 0 || index >= int(_playerHorses.size())) return;
    _selectedIndexHorse = index;
    _selectedHorse = _playerHorses[index];
    WUI_Util::SetText(textHorseName, Text::Escape(_selectedHorse->name));
    SetupHorse();
}

void HorseInteracMgr::SetupHorse() {
    if (!_selectedHorseInteractive) return;
    SetHorseInteractiveActive(_selectedHorseInteractive, true);
    _selectedHorseInteractive->SetHorse(*this, _selectedHorse, true);
    // `SetHorse` already makes the horse stand; `Stop` also starts the idle animation.
    _selectedHorseInteractive->Stop();
}

void HorseInteracMgr::SetHorseInteractiveActive(HorseInteractive* aHI, bool aActive) {
    SetActive(aHI, aActive);
}

void HorseInteracMgr::CheckBtnsHorses() {
    const bool turning = _selectedHorseInteractive && _selectedHorseInteractive->currentSpeed() > 0;
    if (!_canInteract || turning) return DeactivebtnsHorses();
    _btnsHorseActive = true;
    // With three horses, index 0 offers only the next, 1 offers both and 2 only the prior. With
    // none, the index is -1 and both stay hidden; the cast to int matters here, as an unsigned 0 -
    // 1 would be a huge number.
    SetActive(btnNextHorse, _selectedIndexHorse < int(_playerHorses.size()) - 1);
    SetActive(btnPriorHorse, _selectedIndexHorse > 0);
}

void HorseInteracMgr::DeactivebtnsHorses() {
    _btnsHorseActive = false;
    SetActive(btnNextHorse, false);
    SetActive(btnPriorHorse, false);
}

void HorseInteracMgr::ResetBar() {
    if (imgBar && _selectedHorseInteractive) imgBar->fillAmount = 0;
}

// `aInc` is the share of the bar filled per second: at 0.1 it takes ten seconds. The cap makes a
// full bar exactly 1, so the comparisons with 1 hold, and the early return keeps a full bar from
// paying again.
void HorseInteracMgr::IncreaseBar(float aInc) {
    if (!imgBar || !_selectedHorseInteractive || imgBar->fillAmount == 1) return;
    imgBar->fillAmount = std::min(1.f, imgBar->fillAmount + Time::deltaTime() * aInc);
    if (imgBar->fillAmount == 1) CheckLevel(_selectedHorseInteractive->xp);
    CheckBtnsHorses();
}

void HorseInteracMgr::CheckLevel(int aXPGain) {
    if (!worldLevelConfig) return;
    const XpResult result = _levelData.AddXp(aXPGain, *worldLevelConfig);
    // At the last level nothing is saved, and neither the award nor the tip is shown.
    if (result == XpResult::atLastLevel) return;
    if (result == XpResult::levelUp) {
        PlayWorldSound(ESoundClipType::levelUP);
        // Copied at once, so that a facility needing the new level can be bought without reloading
        // the scene.
        WorldLevelManager::staticCurrentLevel = _levelData.currentLevel;
    }
    _levelData.Save();
    if (overlayCanvas && wellDonePrefab) Object::Instantiate("WellDone", wellDonePrefab, overlayCanvas);
    if (UITipManager::instance) {
        UITipManager::instance->ShowEventualTip(fmt::format(fmt::runtime(kEarned()), aXPGain), kTipSeconds);
    }
}

void HorseInteracMgr::BuyFacility(EFacilityID aId) {
    const auto answer = [this](bool confirmed) { onConfirmationDone(confirmed); };
    // A refused offer is null and leaves `_facilityToBuy` as it was.
    if (WorldFacility* offered = OfferFacility(_facilityData, aId, this, answer)) _facilityToBuy = offered;
}

void HorseInteracMgr::onConfirmationDone(bool aConfirm) {
    // Taken out before anything else, so a second answer finds null and cannot pay twice.
    WorldFacility* facility = std::exchange(_facilityToBuy, nullptr);
    if (!aConfirm || !facility) return;
    PayForFacility(_facilityData, *facility);
    // Must precede `CheckBtnsHorses`, which hides the buttons while this is false.
    _canInteract = true;
    CheckBtnsHorses();
    SetActive(panelBuy, false);
}

}  // namespace Kestrune
