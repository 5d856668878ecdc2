#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class RectTransform;
class Text;
class WorldHorseControl;

/// Where a panel's link button leads.
enum class EUIPanelLink { none = 0, office = 1, equip = 2, facilities = 5 };

/// A panel that slides onto the screen and back, and can type a message.
///
/// It is hidden where the scene lays it out, and shown when moved by the anchored position of its first child
/// rectangle. A new slide replaces a running one, from where the panel is.
class UIPanel : public Component {
public:
    /// True when a show has completed, false when a hide has.
    Event<bool> onShowOrHide;

    bool showOnStart = false;  ///< Show each time the panel is enabled.
    bool playDefaultSound = true;
    float delayShowStart = 0;  ///< Added to `delay` for the show on enabling.
    float time = 1;            ///< Seconds that a slide takes.
    float delay = 0;           ///< Seconds before a slide.
    Ref<Button> btnShow, btnHide;
    Ref<Text> textMsg;
    float timePerCharacter = 0.08f;
    bool disableOnHide = false;
    Ref<Button> btnLink;
    EUIPanelLink link = EUIPanelLink::none;
    bool showNoTween = false;  ///< The next show jumps instead of sliding.

    /// Ignored while the panel is shown or sliding in.
    void StartShow();
    void StartShow(float aDelay);
    /// Ignored while the panel is hidden or sliding out.
    void StartHide();
    /// Restarts, after the plain `delay`, a show that has not begun to move.
    void StopAndShow();
    /// Jumps to the shown position and writes the pending message, without sound or event.
    void InstaShow();

    /// Sets the message that the next show writes.
    void SetMsg(std::string aMsg, bool aUsetextWriter);
    /// Gets the pending message onto the screen, whether the panel is inactive, hidden, sliding or shown.
    void Present();

    /// `none` hides the link button.
    void SetLink(EUIPanelLink aLink, const std::string& aLinktext, Ref<WorldHorseControl> aWHC);
    void GoLink();

    /// Shown or sliding in.
    bool isShown() const { return !_inPosOriginal; }

    void OnEnable() override;

private:
    void MyStart();
    RectTransform* GetChldPanel() const;
    Vec2 ShownPosition() const;
    void WritePendingMessage();
    void OnShowUpdate(Vec2 aValue);
    void OnHideUpdate(Vec2 aValue);
    void OnShowComplete();
    void OnHideComplete();

    Ref<RectTransform> _recT, _recTChild;
    Vec2 _orginalPostion;
    bool _inPosOriginal = true;  ///< Hidden or sliding out.
    bool _arrived = false;       ///< At rest in the shown position.
    bool _moveUpdated = false;   ///< A show has moved it at some time.
    std::string _textToShow;
    bool _useWriter = false;
    Ref<WorldHorseControl> _whc;
    bool _setUp = false;
};

}  // namespace Kestrune
