/*
 * Slides a panel between its laid-out place and its shown place, and writes a stored message once
 * it has arrived. `SetMsg` only stores the text, and `Present` picks the way to bring it up.
 * `_inPosOriginal` changes as a slide starts and turns away repeated requests, while `_arrived` is
 * true only at rest in the shown place. Listeners of `onShowOrHide` are called at the end of a
 * slide, or of a show that jumps.
 */
#include "world_ui/messages/ui_panel.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/text_writer.h"
#include "world_ui/panels/wui_equip.h"

namespace Kestrune {
namespace {

void OpenEquipment(const WorldHorseControl* control) {
    WorldManager::instance->SetState(EWorldState::menu);
    // Set before the screen is selected, so that the choice is there when it opens. Without a
    // horse control the earlier choice stays.
    if (control) WUI_Equip::preSelectedHorse = control->horse();
    UICanvasManager::instance->SelectCanvasOptionById(EUIOptionId::equip);
}

}  // namespace

void UIPanel::OnEnable() {
    // Set up once only: a second run could take a moved position for the hidden one, and would add
    // the button handlers again.
    if (!_setUp) MyStart();
    if (!_recTChild) _recTChild = GetChldPanel();
    // A waiting message of length 2 or more shows the panel by itself when `Present` activates it.
    // The `StartShow` that follows there is then ignored.
    if (showOnStart || Strings::Length(_textToShow) >= 2) StartShow(delay + delayShowStart);
}

void UIPanel::MyStart() {
    _setUp = true;
    _recT = object().GetOrAdd<RectTransform>();
    _orginalPostion = _recT->anchoredPosition;
    const auto withClick = [this](void (UIPanel::*action)()) {
        return [this, action] {
            PlayWorldSound(ESoundClipType::button1);
            (this->*action)();
        };
    };
    if (btnShow) btnShow->onClick.Add(this, [this] { StartShow(); });
    if (btnHide) btnHide->onClick.Add(this, withClick(&UIPanel::StartHide));
    if (btnLink) btnLink->onClick.Add(this, withClick(&UIPanel::GoLink));
}

// Looks through inactive objects too. Where no rectangle is found, the panel neither shows nor
// hides.
RectTransform* UIPanel::GetChldPanel() const {
    for (const Object* child : object().children()) {
        if (auto* rect = child->GetInChildren<RectTransform>(Inactive::include)) return rect;
    }
    return nullptr;
}

Vec2 UIPanel::ShownPosition() const {
    // Hidden at (0, 600) with the child at (0, -600), the panel is shown at (0, 0).
    return _orginalPostion + _recTChild->anchoredPosition;
}

void UIPanel::StartShow() {
    StartShow(delay);
}

void UIPanel::StartShow(float aDelay) {
    if (!_recTChild || !_inPosOriginal) return;
    // Takes the previous message away, so that it does not ride in with the panel. The new one is
    // written on arrival.
    if (textMsg && !_textToShow.empty()) textMsg->text.clear();
    _inPosOriginal = false;
    if (playDefaultSound) PlayWorldSound(ESoundClipType::panelMove);

    Tween::Stop(object());
    // Good for one show, which ignores the delay and completes before this function returns.
    if (std::exchange(showNoTween, false)) {
        _recT->anchoredPosition = ShownPosition();
        Log::Info(" to position: {}", ShownPosition().y);
        return OnShowComplete();
    }
    Tween::Value(
        object(), _recT->anchoredPosition, ShownPosition(), {.seconds = time, .delay = aDelay},
        [this](Vec2 position) { OnShowUpdate(position); }, [this] { OnShowComplete(); });
}

void UIPanel::OnShowUpdate(Vec2 aValue) {
    _recT->anchoredPosition = aValue;
    _moveUpdated = true;
}

void UIPanel::OnShowComplete() {
    _arrived = true;
    WritePendingMessage();
    onShowOrHide.Raise(true);
}

void UIPanel::WritePendingMessage() {
    if (!textMsg || _textToShow.empty()) return;
    // Taken out of store, so that a later show does not write it again.
    const std::string message = std::exchange(_textToShow, "");
    // A writer still busy with the previous message would overwrite this one.
    TextWriter::RemoveWriter_Static(textMsg);
    textMsg->text = _useWriter ? "" : message;
    if (_useWriter) TextWriter::AddWriter_Static(*textMsg, message, timePerCharacter, true, true);
}

void UIPanel::StartHide() {
    if (!_recTChild || _inPosOriginal) return;
    // Typing stops as the panel leaves, and the text stays as far as it got.
    if (_useWriter) TextWriter::RemoveWriter_Static(textMsg);
    _inPosOriginal = true;
    _arrived = false;
    Tween::Stop(object());
    Tween::Value(
        object(), _recT->anchoredPosition, _orginalPostion, {.seconds = time, .delay = delay},
        [this](Vec2 position) { OnHideUpdate(position); }, [this] { OnHideComplete(); });
}

void UIPanel::OnHideUpdate(Vec2 aValue) {
    _recT->anchoredPosition = aValue;
}

void UIPanel::OnHideComplete() {
    // Comes before the event, because a listener may present the next message and activate the
    // object again. Afterwards it would switch off the panel just shown.
    if (disableOnHide) object().SetActive(false);
    onShowOrHide.Raise(false);
}

void UIPanel::StopAndShow() {
    if (_moveUpdated) return;
    // Marks the panel as hidden to get past the check in `StartShow`, which stops the waiting
    // slide and begins anew.
    _inPosOriginal = true;
    StartShow(delay);
}

void UIPanel::InstaShow() {
    if (!_recTChild) return;
    Tween::Stop(object());
    _inPosOriginal = false;
    _arrived = true;
    _recT->anchoredPosition = ShownPosition();
    if (!textMsg) return;
    TextWriter::RemoveWriter_Static(textMsg);
    textMsg->text = _textToShow;
}

void UIPanel::SetMsg(std::string aMsg, bool aUsetextWriter) {
    _textToShow = std::move(aMsg);
    _useWriter = aUsetextWriter;
}

void UIPanel::Present() {
    object().SetActive(true);
    // At rest, the message is written on the spot. Sliding in, `StartShow` does nothing and the
    // arrival writes it. Sliding out, `StartShow` turns the panel round from where it is.
    if (_arrived) {
        WritePendingMessage();
    } else {
        StartShow();
    }
}

void UIPanel::SetLink(EUIPanelLink aLink, const std::string& aLinktext, Ref<WorldHorseControl> aWHC) {
    if (!btnLink) return;
    btnLink->object().SetActive(aLink != EUIPanelLink::none);
    if (aLink == EUIPanelLink::none) return;
    WUI_Util::SetButtonText(btnLink, aLinktext);
    _whc = std::move(aWHC);
    link = aLink;
}

void UIPanel::GoLink() {
    switch (link) {
        // The links that load another scene return without hiding the panel; the equipment screen
        // opens in this one, so the panel has to go.
        case EUIPanelLink::office: return Scene::Load("R7 Scene_Profile");
        case EUIPanelLink::facilities: return Scene::Load("Scn_Fac");
        case EUIPanelLink::equip: OpenEquipment(_whc); break;
        case EUIPanelLink::none: break;
    }
    StartHide();
}

}  // namespace Kestrune
