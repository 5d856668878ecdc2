/*
 * Shows messages by writing variables into a flowchart and running its named blocks, and runs one
 * offline dialog that serves two questions. ShowOpGoLogin and ShowOpEnterOff fill the same dialog
 * and leave their choice in _modeOffEnter and _onResponse, which AnswerOfflineDialog reads when a
 * button is clicked. The click handlers live from OnEnable to OnDisable. The static instance is
 * set only in Start, so code that runs earlier cannot count on it.
 */
#include "player_data/messages/msg_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/flowchart.h"
#include "engine/ui/widgets.h"

namespace Kestrune {

void MsgManager::Awake() {
    object().KeepAcrossScenes();
}

void MsgManager::OnEnable() {
    if (modeOff_btnOk) modeOff_btnOk->onClick.Add(this, [this] { AnswerOfflineDialog(true); });
    if (modeOff_btnBack) modeOff_btnBack->onClick.Add(this, [this] { AnswerOfflineDialog(false); });
}

void MsgManager::Start() {
    instance = this;
}

void MsgManager::OnDisable() {
    if (modeOff_btnOk) modeOff_btnOk->onClick.Clear();
    if (modeOff_btnBack) modeOff_btnBack->onClick.Clear();
}

void MsgManager::ShowMsg(const std::string& text) {
    if (!fchart) return;
    // Text such as "DoneDDFE." is shown as "Done."; ShowMsgWait passes its text on unchanged.
    fchart->SetStringVariable("msg", Strings::Replace(text, "DDFE.", "."));
    fchart->ExecuteBlock("MsgBlock");
}

bool MsgManager::IsShowingMsg() const {
    return fchart && fchart->IsExecuting("MsgBlock");
}

void MsgManager::ShowMsgWait(const std::string& text) {
    if (!fchart) return;
    fchart->SetStringVariable("msg", text);
    fchart->ExecuteBlock("MsgWait");
}

void MsgManager::StopWait() {
    if (fchart) fchart->StopBlock("MsgWait");
}

bool MsgManager::IsWaiting() const {
    return fchart && fchart->IsExecuting("MsgWait");
}

void MsgManager::ShowOpGoLogin() {
    ShowOfflineDialog(MSG_NEEDON, MSG_LOGIN, MSG_BACK);
    // Drops a callback left by an earlier ShowOpEnterOff, which would otherwise receive the answer
    // to this question.
    _onResponse = nullptr;
    _modeOffEnter = false;
}

void MsgManager::ShowOpEnterOff(ResponseOkHandler callback) {
    ShowOfflineDialog(MSG_WANTENTEROFF, MSG_ENTEROFF, MSG_RETRY);
    _onResponse = std::move(callback);
    _modeOffEnter = true;
}

void MsgManager::ShowOfflineDialog(Message title, Message ok, Message back) {
    canvasModeOff->object().SetActive(true);
    modeOff_title->text = title();
    modeOff_btnOk->object().GetInChildren<Text>()->text = ok();
    modeOff_btnBack->object().GetInChildren<Text>()->text = back();
}

void MsgManager::AnswerOfflineDialog(bool ok) {
    // Closed first, so that the callback may open it again.
    canvasModeOff->object().SetActive(false);
    // Only the login question loads a scene. After ShowOpEnterOff the flag is true, and OK does no
    // more than call the callback with true.
    if (ok && !_modeOffEnter) Scene::Load("R7 Scene_Login");
    if (!ok) _modeOffEnter = false;
    // The member is emptied before the call, so a callback that opens the dialog again can store a
    // new callback without it being wiped afterwards.
    if (const ResponseOkHandler callback = std::exchange(_onResponse, nullptr)) callback(ok);
}

void MsgManager::WriteUI(Flowchart* flowchart, const std::string& coins, const std::string& gems,
                         const std::string& info, const std::string& cond, const std::string& moral) {
    if (!flowchart) return;
    for (Text* text : {txt_coins, txt_gems, txt_cond, txt_moral, txt_info}) SetComps(text);
    const auto hand = [flowchart](const std::string& name, const std::string& figure) {
        flowchart->SetStringVariable(name, figure);
        // For gems "120" this sets "gems" to "120" and "gemsB" to true; for "-" the flag is false.
        flowchart->SetBooleanVariable(name + "B", figure != "-");
    };
    hand("gems", gems);
    hand("coins", coins);
    hand("info", info);
    hand("cond", cond);
    hand("moral", moral);
    flowchart->ExecuteBlock("WriteUI");
}

void MsgManager::SetComps(Text* text, float /*speed*/) {
    if (!text) return;
    text->object().GetOrAdd<Typewriter>();
    text->object().GetOrAdd<TypewriterSound>();
}

}  // namespace Kestrune
