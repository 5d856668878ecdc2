/*
 * Runs one box for notices and for questions. Notices pass through `Tell` into a queue, which
 * `ShowNextMessage` empties one at a time, whenever the box is free and again each time the panel
 * ends a slide. Questions go past the queue through `PutQuestion`. Both end in `Display`, which
 * fills the panel, and `Answer` hides it and passes the player's choice to the one listener.
 */
#include "world_ui/messages/ui_msg_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "player_data/sound/world_sound_manager.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIMsgManager::Awake() {
    // Before any start, so that a screen can greet the player from its own.
    instance = this;
}

void UIMsgManager::Start() {
    if (btnCancel) btnCancel->onClick.Add(this, [this] { Answer(false); });
    if (btnConfirm) btnConfirm->onClick.Add(this, [this] { Answer(true); });
    if (pnlMsg) pnlMsg->onShowOrHide.Add(this, [this](bool /*shown*/) { ShowNextMessage(); });
}

void UIMsgManager::ShowMsg(const std::string& aMsg) {
    Tell({.text = aMsg});
}

void UIMsgManager::ShowMsgNoTween(const std::string& aMsg) {
    if (!pnlMsg) return;
    pnlMsg->showNoTween = true;
    ShowMsg(aMsg);
}

void UIMsgManager::ShowMessageWithLink(const std::string& aMsg, EUIPanelLink aLink, const std::string& aLinkText,
                                       Ref<WorldHorseControl> aWHC) {
    Log::Info("UIMsgManager ShowMessageWithLink {}", aMsg);
    if (pnlMsg) Tell({.text = aMsg, .link = aLink, .linkText = aLinkText, .linkHorse = std::move(aWHC)});
}

void UIMsgManager::ShowMsgConfirm(const std::string& aMsg) {
    PutQuestion(aMsg, /*atOnce=*/false);
}

void UIMsgManager::InstaShowMsgConfirm(const std::string& aMsg) {
    PutQuestion(aMsg, /*atOnce=*/true);
}

void UIMsgManager::Listen(const Tracked* asker, std::function<void(bool)> answer) {
    onConfirmationDone.Clear();
    onConfirmationDone.Add(asker, [asker, answer = std::move(answer)](bool confirmed) {
        // Removed before the call, so that `answer` may itself ask again: a removal afterwards
        // would take away the new listener of the same asker.
        onConfirmationDone.Remove(asker);
        answer(confirmed);
    });
}

void UIMsgManager::Ask(const std::string& aMsg, const Tracked* asker, std::function<void(bool)> answer) {
    // The question has to come before the listener. Putting it may answer a displaced question
    // with false, and a listener already set would take that as its own answer.
    ShowMsgConfirm(aMsg);
    Listen(asker, std::move(answer));
}

const UIMsgManager::Notice* UIMsgManager::open() const {
    // `_displayed` keeps its value after the box closes, so the panel decides. A box that is
    // sliding out already counts as closed.
    return _displayed && pnlMsg->isShown() ? &*_displayed : nullptr;
}

void UIMsgManager::Tell(Notice message) {
    Log::Info("UIMsgManager ShowMsg {}", message.text);
    if (!pnlMsg) return;
    const auto repeats = [&](const Notice& other) {
        return !other.isQuestion && other.text == message.text && other.link == message.link;
    };
    // A notice that is on view or waiting with the same text and link is not queued twice.
    if ((open() && repeats(*open())) || std::ranges::any_of(_waiting, repeats)) return;
    _waiting.push_back(std::move(message));
    ShowNextMessage();
}

void UIMsgManager::ShowNextMessage() {
    if (open() || _waiting.empty()) return;
    Notice next = std::move(_waiting.front());
    _waiting.pop_front();
    Display(std::move(next), /*atOnce=*/false);
}

void UIMsgManager::PutQuestion(const std::string& text, bool atOnce) {
    if (!pnlMsg) return;
    if (open() && open()->isQuestion) {
        // Cleared before the old listener hears its Cancel, so that it no longer finds its
        // question open.
        _displayed.reset();
        onConfirmationDone.Raise(false);
    }
    // Goes to the front: if A is displaced while B waits, the order afterwards is A, then B.
    if (open() && !open()->isQuestion) _waiting.push_front(*open());
    Display({.text = text, .isQuestion = true}, atOnce);
}

void UIMsgManager::Display(Notice notice, bool atOnce) {
    _displayed = notice;
    PlayWorldSound(ESoundClipType::msgAndWorldMenuShow);
    // The link, buttons and text are set before `Present`, which may write the message at once.
    pnlMsg->SetLink(notice.link, notice.linkText, notice.linkHorse);
    WUI_Util::SetButtomEnabled(btnOk, !notice.isQuestion);
    WUI_Util::SetButtomEnabled(btnCancel, notice.isQuestion);
    WUI_Util::SetButtomEnabled(btnConfirm, notice.isQuestion);
    pnlMsg->SetMsg(notice.text, !atOnce);
    pnlMsg->Present();
    if (!atOnce) return;
    // Presenting may have used the pending message up.
    pnlMsg->SetMsg(notice.text, false);
    pnlMsg->InstaShow();
}

void UIMsgManager::Answer(bool confirmed) {
    // A second tap while the box slides out is no second answer.
    if (!open() || !open()->isQuestion) return;
    // Hiding first closes the question, so a listener that asks another brings the box back. In
    // the other order the hide would send the new question away.
    pnlMsg->StartHide();
    onConfirmationDone.Raise(confirmed);
}

}  // namespace Kestrune
