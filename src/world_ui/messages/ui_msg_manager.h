#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "player_data/messages/message_table.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {

/// The message box of the farm and of the screens reached from it.
///
/// Nothing is lost. A message given while the box is up waits its turn. A question takes the box at once: a message
/// that it displaces comes back afterwards, and a question that it displaces is answered with Cancel.
class UIMsgManager : public Component {
public:
    static inline Ref<UIMsgManager> instance;

    static constexpr Message MSG_NEED_SADDLE_TO_RIDE{"Please, equip the horse with a saddle for riding.",
                                                     "请先为马装上马鞍再骑乘。"};
    static constexpr Message LNK_NEED_EQUIP{"Equip", "装备"};

    /// The answer to a question: false for Cancel, true for Confirm. `Ask` and `Listen` keep to its rules.
    static inline Event<bool> onConfirmationDone;

    Ref<UIPanel> pnlMsg;
    Ref<Button> btnOk, btnCancel, btnConfirm;

    /// With OK.
    void ShowMsg(const std::string& aMsg);
    void ShowMsgNoTween(const std::string& aMsg);
    /// With OK and a link button, which acts for `aWHC`.
    void ShowMessageWithLink(const std::string& aMsg, EUIPanelLink aLink, const std::string& aLinkText,
                             Ref<WorldHorseControl> aWHC);

    /// With Cancel and Confirm. Follow it with `Listen`.
    void ShowMsgConfirm(const std::string& aMsg);
    /// The same at once, so that it also works while time stands still.
    void InstaShowMsgConfirm(const std::string& aMsg);
    /// Makes `answer` the only listener, for one answer. It ends with `asker`.
    static void Listen(const Tracked* asker, std::function<void(bool confirmed)> answer);
    /// `ShowMsgConfirm`, then `Listen`.
    void Ask(const std::string& aMsg, const Tracked* asker, std::function<void(bool confirmed)> answer);

    void Awake() override;
    void Start() override;

private:
    struct Notice {
        std::string text;
        bool isQuestion = false;
        EUIPanelLink link = EUIPanelLink::none;
        std::string linkText;
        Ref<WorldHorseControl> linkHorse;
    };

    void Tell(Notice message);
    void PutQuestion(const std::string& text, bool atOnce);
    void ShowNextMessage();
    void Display(Notice notice, bool atOnce);
    void Answer(bool confirmed);
    /// What the player has yet to dismiss, if anything.
    const Notice* open() const;

    std::optional<Notice> _displayed;
    std::deque<Notice> _waiting;
};

}  // namespace Kestrune
