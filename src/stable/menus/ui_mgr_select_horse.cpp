/*
 * Lets the player page through the grown horses and carries the chosen one onward. Start builds
 * the list once, and each page turn redraws card, model and rider from it through SetCurrentHorse.
 * SelectCurrentHorse hands the horse to MatchManager, which the event buttons and the next scenes
 * rely on, so it has to run before GoJumpEvent or GoCrossEvent.
 */
#include "stable/menus/ui_mgr_select_horse.h"

#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "stable/navigation/ui_nav_select_horse.h"
#include "world/look/world_custom_char_data.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {

void UIMgr_SelectHorse::Start() {
    // The exchange clears the request as it reads it, so the next visit shows the horses again.
    if (std::exchange(WorldManager::goToBreeding, false) && breedingObject) {
        breedingObject->SetActive(true);
        if (selectHorseObject) {
            selectHorseObject->SetActive(false);
            // Returns before the list is built and the buttons are bound, as the breeding view
            // takes over.
            return SetEnabled(false);
        }
    }

    card.Measure();
    _horses = ProfileData::instance().GetNotCalfHorses(true, true);
    WUI_Util::SetText(textCountHorses, "");
    SetCurrentHorse();
    WUI_Util::SetIdleAlt(horseModel, true);

    BindButton(btnEventJump, *this, ESoundClipType::none, [this] { GoJumpEvent(); });
    BindButton(btnEventCross, *this, ESoundClipType::none, [this] { GoCrossEvent(); });
}

void UIMgr_SelectHorse::OnDisable() {
    WUI_Util::SetText(textCountHorses, "");
}

void UIMgr_SelectHorse::Page(int step) {
    Click();
    // Adding count keeps the sum from going negative, where % would give a negative index. With
    // five horses, back from 0 gives 4, and forward from 4 gives 10 % 5 = 0. An empty list is
    // skipped, as it would divide by zero.
    if (const int count = int(_horses.size())) _idx = (_idx + step + count) % count;
    SetCurrentHorse();
}

void UIMgr_SelectHorse::SetCurrentHorse() {
    card.Clear();
    SetActive(horseModel, !_horses.empty());
    // `_currentHorse` stays null in this case, and SelectCurrentHorse then does nothing.
    if (_horses.empty()) return WorldUtil::Tell(kNoHorse());

    _currentHorse = _horses[_idx];
    WUI_Util::SetText(textCountHorses, fmt::format("{}/{}", _idx + 1, _horses.size()));
    _currentHorse->CalculeAttrs(ProfileData::instance().estimatedServerTime());
    card.Show(*_currentHorse);

    WUI_Util::SetupHorseDetail(horseModel, _currentHorse.get());
    WUI_Util::SetItems(horseModel, _currentHorse.get(), true);
    if (const auto& look = WorldCustomCharData::instance(); look.loaded) {
        SetRider(riderMounted, f_riderMounted, look.currentGender);
    }
    ShowRiderAndTack(WorldUtil::IsHorseEquipedWithSaddle(*_currentHorse));
}

/// By layer, so that the rider's animator runs on and stays in step with the horse's.
void UIMgr_SelectHorse::ShowRiderAndTack(bool saddled) {
    SetActive(pnlMsgEquip, !saddled);
    // Without a saddle the rider goes to the layer the camera leaves out; with one, to the horse's
    // own layer.
    const int layer = saddled && horseModel ? horseModel->layer : invisibleLayer;
    WUI_Util::SetLayer(riderMounted, layer);
    WUI_Util::SetLayer(f_riderMounted, layer);
    if (saddled) {
        WUI_Util::SetIemsLayer(horseModel, _currentHorse.get(), layer);
    } else {
        WUI_Util::SetItemsOffByLayer(horseModel, _currentHorse.get(), layer);
    }
}

void UIMgr_SelectHorse::SelectCurrentHorse() {
    if (!_currentHorse) return;
    // Checked before anything is stored, so MatchManager doesn't receive a horse that can't be
    // ridden.
    if (!WorldUtil::IsHorseEquipedWithSaddle(*_currentHorse)) {
        return WorldUtil::Tell(UIMsgManager::MSG_NEED_SADDLE_TO_RIDE());
    }
    MatchManager& match = MatchManager::instance();
    match.horsePlayerSelected = _currentHorse;
    Click();
    // Training needs no choice of event, so the panel is passed over.
    if (match.goingTrain) return match.StartTraining(_currentHorse);
    SetActive(pnlSelectEvent, true);
}

void UIMgr_SelectHorse::GoJumpEvent() {
    SetActive(pnlSelectEvent, false);
    auto* navigation = Scene::FindFirst<UINav_SelectHorse>();
    if (!navigation) return;
    // goingToFarm is used up by this read: the first jump leads to the farm, and later ones to the
    // choice of event unless it is set again.
    std::exchange(MatchManager::instance().goingToFarm, false) ? navigation->GoFarm() : navigation->GoSelectEvent();
}

void UIMgr_SelectHorse::GoCrossEvent() {
    SetActive(pnlSelectEvent, false);
    const CrossEventPtr event = WorldHorseCrossEvent::GetEventbyId(1);
    if (!event) return;
    // currentEvent is static and so outlives this scene; it must be set before the load.
    WorldHorseCrossMgr::currentEvent =
        WorldHorseCrossEvent::CloneAndSetup(*event, MatchManager::instance().horsePlayerSelected);
    Scene::Load("Scn_Cross");
}

void UIMgr_SelectHorse::BackToMenu() {
    MatchManager& match = MatchManager::instance();
    match.horsePlayerSelected = _currentHorse;
    match.goingToFarm = false;
    if (auto* navigation = Scene::FindFirst<UINav_SelectHorse>()) navigation->GoMenu();
}

}  // namespace Kestrune
