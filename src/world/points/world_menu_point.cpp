/*
 * Offers the rider on foot a menu at a place in the world, and carries out the option chosen from
 * it. While the rider is on foot, a check about once a second measures how near and how far ahead
 * the point lies, and the best point claims the HUD's one slot. The opened menu binds its buttons
 * to the options; a choice is dispatched by its id, and then the point closes. Events and training
 * take a detour: the option is kept until the horse picker answers through its callbacks.
 */
#include "world/points/world_menu_point.h"

#include "competitions/jumping/match_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/points/world_action_point.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_msg_manager.h"
#include "world_ui/panels/wui_equip.h"
#include "world_ui/pickers/wui_pick_horse.h"

namespace Kestrune {
namespace {

constexpr float kCheckSeconds = 1;
// In seconds: the menu's image fills from 0 to 0.7, the mask's from 0.2 to 0.9.
constexpr float kFillSeconds = 0.7f, kMaskDelay = 0.2f;

void SetFill(const Component* widget, float share) {
    if (Image* image = widget ? widget->object().Get<Image>() : nullptr) image->fillAmount = share;
}

void Ride(WorldHorseControl& control) {
    if (WorldUtil::IsHorseEquipedWithSaddle(*control.horse())) return WorldManager::instance->RideHorse(&control);
    if (!UIMsgManager::instance) return;
    UIMsgManager::instance->ShowMessageWithLink(UIMsgManager::MSG_NEED_SADDLE_TO_RIDE(), EUIPanelLink::equip,
                                                UIMsgManager::LNK_NEED_EQUIP(), control);
}

void GoToBreeding() {
    WorldManager::goToBreeding = true;
    MatchManager::instance().goingTrain = false;
    Scene::Load("R7 Scene_SelectH");
}

// The horse is handed over before the panel is selected, so the panel finds it on opening. Leaving
// the rider state also makes the next `Update` hide the point's children and stop its checks.
void OpenPanel(EUIOptionId id, const WorldHorseControl* control) {
    WorldManager::instance->SetState(EWorldState::menu);
    if (id == EUIOptionId::equip && control) WUI_Equip::preSelectedHorse = control->horse();
    UICanvasManager::instance->SelectCanvasOptionById(id);
}

}  // namespace

WorldHorseControl* WorldMenuPoint::horse() const {
    return object().GetInParent<WorldHorseControl>();
}

void WorldMenuPoint::Update() {
    const WorldManager* world = WorldManager::instance;
    if (!world) return;
    const bool onFoot = world->GetState() == EWorldState::rider;
    // The children are touched only when the state changes. `_isPrompt` starts false, which
    // matches `Start` hiding them.
    if (std::exchange(_isPrompt, onFoot) != onFoot) WorldUtil::SetAllChildsActive(&object(), onFoot);
    // The order matters: off foot the countdown is not reached, so it stands still and resumes
    // where it stopped.
    if (!onFoot || (_timeToCheck -= Time::deltaTime()) > 0) return;
    _timeToCheck = kCheckSeconds;
    if (world->riderTransform() && UICanvasManager::instance) CheckProximity(*world->riderTransform());
}

void WorldMenuPoint::CheckProximity(const Object& rider) {
    // Stored before any test, because other points compare themselves with it through
    // `dotForward()`.
    _dotForward = WorldUtil::IsCloseAndForward(rider, object(), distance);
    if (_dotForward.dot <= 0) {
        if (optionState == EWorldOptionState::messageOn) Close(true, true);
        return;
    }
    if (optionState != EWorldOptionState::off) return;

    UICanvasManager& hud = *UICanvasManager::instance;
    const WorldMenuPoint* current = hud.GetCurrentWorldMenuPoint();
    // The slot is taken from another point only by a better one. That point's value may be up to a
    // second old, as each point runs its own countdown.
    if (current && !WorldUtil::IsBetterDotAndDist(_dotForward, current->dotForward())) return;
    hud.SetCurrentWorldMenuPoint(this);
    hud.SetWorldMenuPointActive(true);
    optionState = EWorldOptionState::messageOn;
    if (WorldHorseControl* control = horse()) control->SetAiCloseToRider(true);
}

void WorldMenuPoint::Close(bool aSetCurrentMenu, bool aCheckHorse) {
    // With `aCheckHorse` false the horse is left as it is, as after a choice or the close button.
    if (WorldHorseControl* control = aCheckHorse ? horse() : nullptr) control->SetAiCloseToRider(false);
    UICanvasManager* hud = UICanvasManager::instance;
    // A point that has lost the slot to a better one must not clear that one's button.
    if (aSetCurrentMenu && hud && hud->GetCurrentWorldMenuPoint() == this) {
        hud->SetCurrentWorldMenuPoint(nullptr);
        hud->SetWorldMenuPointActive(false);
    }
    optionState = EWorldOptionState::off;
    HideMenu();
}

void WorldMenuPoint::HideMenu() {
    if (!menuUI) return;
    // Both fills run on the menu object, so they are stopped here before they can disturb the next
    // opening.
    Tween::Stop(menuUI->object());
    menuUI->object().SetActive(false);
}

void WorldMenuPoint::ShowMenu() {
    if (!menuUI || options.empty()) return;
    auto option = options.begin();
    // Inactive buttons are included, since an earlier opening with fewer options may have hidden
    // them. With three options and five buttons, the third tagged "CloseBtn", the options go to
    // the first, second and fourth, and the fifth is hidden.
    for (Button* button : menuUI->object().GetAllInChildren<Button>(Inactive::include)) {
        const bool closes = button->object().tag == "CloseBtn";
        button->object().SetActive(closes || option != options.end());
        if (closes) {
            BindButton(button, *this, ESoundClipType::buttonCancel, [this] { Close(true, false); });
        } else if (option != options.end()) {
            WUI_Util::SetButtonText(button, option->optonStr);
            // The option is copied, as the click comes long after this loop. The capture also
            // steps the iterator, so the caption has to be set first.
            BindButton(button, *this, ESoundClipType::button1, [this, chosen = *option++] { Choose(chosen); });
        }
    }
    menuUI->object().SetActive(true);
    PlayWorldSound(ESoundClipType::msgAndWorldMenuShow);
    FadeMenu();
}

void WorldMenuPoint::FadeMenu() {
    Object& menu = menuUI->object();
    if (!menu.Get<Image>()) return;
    btnsMask = menu.GetInChildren<Mask>();
    OnUpdateFill(0);
    // Emptied at once, or the mask would show its old fill during its delay.
    OnUpdateFillMask(0);
    // The menu may be shared, and so outlive this point.
    const auto fillIn = [&](void (WorldMenuPoint::*step)(float), float delay) {
        Tween::Value(menu, 0, 1, {.seconds = kFillSeconds, .delay = delay}, [point = Ref(*this), step](float share) {
            if (point) (point.get()->*step)(share);
        });
    };
    fillIn(&WorldMenuPoint::OnUpdateFill, 0);
    fillIn(&WorldMenuPoint::OnUpdateFillMask, kMaskDelay);
}

void WorldMenuPoint::OnUpdateFill(float aValue) {
    SetFill(menuUI, aValue);
}

void WorldMenuPoint::OnUpdateFillMask(float aValue) {
    SetFill(btnsMask, aValue);
}

void WorldMenuPoint::Choose(const WorldMenuPointOption& option) {
    switch (option.uIOptionId) {
        case EUIOptionId::none: SendToAction(option); break;
        case EUIOptionId::rideHorse: Ride(*Ref<WorldHorseControl>(horse())); break;
        case EUIOptionId::breeding: GoToBreeding(); break;
        case EUIOptionId::office: Scene::Load("R7 Scene_Profile"); break;
        default: OpenPanel(option.uIOptionId, horse());
    }
    // Runs for event and training options too: the menu goes away while the picker is open.
    Close(true, false);
}

void WorldMenuPoint::SendToAction(const WorldMenuPointOption& option) {
    const EHorseActionAnim action = option.actionPoint->GetHorseActionAnim();
    if (action == EHorseActionAnim::goEvent || action == EHorseActionAnim::goTrain) {
        // Copied, because the picker answers after the button's callback has ended.
        _optionAux = option;
        GoEventOrTrain();
    } else if (WorldManager::instance->CheckCanDoAction(option.actionPoint, horse())) {
        WorldManager::instance->SetCurrentWorldActionPoint(option.actionPoint, horse());
    }
}

void WorldMenuPoint::GoEventOrTrain() {
    if (!pickHorse) return;
    WUI_PickHorse::Show(pickHorse);
    // Both callbacks stay until `OnCancelPickHorse` removes them; left in place, they would be
    // there twice after the next opening.
    pickHorse->onPickHorse.Add(this, &WorldMenuPoint::OnPickHorse);
    pickHorse->onCancel.Add(this, &WorldMenuPoint::OnCancelPickHorse);
}

void WorldMenuPoint::OnPickHorse(HorsePtr aHorse) {
    const WorldManager& world = *WorldManager::instance;
    // Null when the picked horse has no control among the world's horses; then nothing is summoned
    // and only the cleanup below runs.
    WorldHorseControl* control = WorldUtil::ControlOf(*aHorse, world.horsesControlAiList());
    // A key may have changed the state behind the picker.
    if (control && world.GetState() == EWorldState::rider) {
        _optionAux.actionPoint->Summon(*control, _optionAux.actionPoint->wpInitialPos());
    }
    OnCancelPickHorse();
}

// The common end of a pick and a cancel.
void WorldMenuPoint::OnCancelPickHorse() {
    pickHorse->onPickHorse.Remove(this);
    pickHorse->onCancel.Remove(this);
    Close(true, false);
}

}  // namespace Kestrune
