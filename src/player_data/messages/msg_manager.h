#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "player_data/messages/message_table.h"

namespace Kestrune {

class Button;
class Canvas;
class Flowchart;
class Text;

/// The message box of the login, menu and jump scenes, with the offline dialog. It outlives scenes.
class MsgManager : public Component, public MessageTable {
public:
    /// True for the OK button, false for the back button.
    using ResponseOkHandler = std::function<void(bool ok)>;

    static inline Ref<MsgManager> instance;

    /// Holds the variable "msg" and the blocks "MsgBlock" and "MsgWait". Without it no message is shown.
    Ref<Flowchart> fchart;
    /// The figures of `WriteUI`, set by the screen that has them.
    Ref<Text> txt_coins, txt_gems, txt_info, txt_cond, txt_moral;
    Ref<Canvas> canvasModeOff;
    Ref<Button> modeOff_btnOk, modeOff_btnBack;
    Ref<Text> modeOff_title;

    void ShowMsg(const std::string& text);
    bool IsShowingMsg() const;

    /// A message that stays until `StopWait`.
    void ShowMsgWait(const std::string& text);
    void StopWait();
    bool IsWaiting() const;

    /// Offers the way back to the login scene.
    void ShowOpGoLogin();
    /// Offers to play offline or to try again.
    void ShowOpEnterOff(ResponseOkHandler callback);

    /// Hands five figures to the block "WriteUI" of `flowchart`. "-" stands for a figure to leave as it is.
    void WriteUI(Flowchart* flowchart, const std::string& coins, const std::string& gems, const std::string& info,
                 const std::string& cond, const std::string& moral);
    /// Gives the text a typewriter and its sound, unless it has them.
    static void SetComps(Text* text, float speed = 0);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowOfflineDialog(Message title, Message ok, Message back);
    void AnswerOfflineDialog(bool ok);

    ResponseOkHandler _onResponse;
    bool _modeOffEnter = false;
};

}  // namespace Kestrune
