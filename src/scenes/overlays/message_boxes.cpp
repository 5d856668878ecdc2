/*
 * Builds the two message boxes. The world's box is a sliding panel with a dimmer behind it, made
 * anew for a scene. The menu's box hangs under one root object, where flowchart blocks named
 * "MsgWait" and "MsgBlock" open and close dialogs: a caller sets the variable "msg", runs a block,
 * and stopping the block closes its dialog. Because that root outlives scenes, handlers on
 * Scene::onLoaded end a pending wait and restore its text sizes.
 */
#include "scenes/overlays/message_boxes.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/flowchart.h"
#include "player_data/messages/msg_manager.h"
#include "scenes/overlays/sliding_panel.h"
#include "world_ui/display/ui_options_manager.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

const Place kMessageButton = Sized(230, 84);
const Place kMessageText = Fill(40, 36, 40, 124);

/// Fades a dimmer in while its panel is shown, in real time since a question may stop the game's.
class PanelDimmer : public Component {
public:
    // Starts transparent and open to taps, to match a panel that is still hidden.
    PanelDimmer(UIPanel& panel, CanvasGroup& dimmer) : _panel(panel), _dimmer(dimmer) {
        dimmer.alpha = 0;
        dimmer.blocksRaycasts = false;
    }

    // Taps are blocked from the first frame in which the panel is shown and released as soon as it
    // is not, while the alpha follows over a quarter of a second. `isShown` counts as a target of
    // 1 or 0: a frame of 0.05 seconds moves the alpha by 0.2.
    void LateUpdate() override {
        constexpr float kFadeSeconds = 0.25f;
        _dimmer->blocksRaycasts = _panel->isShown();
        _dimmer->alpha = MoveTowards(_dimmer->alpha, _panel->isShown(), Time::unscaledDeltaTime() / kFadeSeconds);
    }

private:
    Ref<UIPanel> _panel;
    Ref<CanvasGroup> _dimmer;
};

/// Makes a block that shows the variable "msg" in a dialog until it is stopped.
void AddMessageBlock(Flowchart& chart, const std::string& block, Object& dialog, Text& text) {
    dialog.SetActive(false);
    // "msg" is read once, when the block starts, so it must be set before. Dialog and text are
    // captured by reference and have to live as long as the chart.
    const auto show = [&dialog, &text](Flowchart& running) {
        text.text = running.GetStringVariable("msg");
        dialog.SetActive(true);
    };
    chart.AddBlock(block, {show, [&dialog] { dialog.SetActive(false); }});
}

void AddOfflineDialog(MsgManager& box) {
    // One above the world's box and one below the menu's messages, so a message still covers this
    // dialog.
    box.canvasModeOff = AddCanvas("canvasModeOff", kMessageOrder + 1, &box.object());
    const Dialog dialog = AddDialog(box.canvasModeOff, "Offline", "", {700, 320});
    box.modeOff_title = AddLabel(dialog.panel, "modeOff_title", "", kMessageText, kHeading);
    box.modeOff_btnBack = AddButton(dialog.buttons, "modeOff_btnBack", "", kMessageButton);
    box.modeOff_btnOk = AddButton(dialog.buttons, "modeOff_btnOk", "", Sized(320, 84), Tone::green);
    box.canvasModeOff->object().SetActive(false);
}

}  // namespace

UIMsgManager& AddWorldMessageBox() {
    AddTextWriter();
    Canvas& canvas = AddCanvas("MessageBox", kMessageOrder);
    auto& box = canvas.object().Add<UIMsgManager>();
    auto& dimmer = AddDimmer(canvas, "Dimmer").object().GetOrAdd<CanvasGroup>();

    UIPanel& panel = AddSlidingPanel(canvas, "pnlMsg", Centre(0, 30, 700, 320), Edge::top);
    panel.disableOnHide = true;
    panel.textMsg = AddLabel(panel, "textMsg", "", kMessageText, kHeading);
    RectTransform& buttons = AddRow(panel, "Buttons", BottomBand(28, 84), 24);
    // OK is the box's button and the panel's btnHide at once, so a tap on it also closes the
    // panel.
    panel.btnHide = box.btnOk = AddButton(buttons, "btnOk", "common.ok", kMessageButton, Tone::green);
    panel.btnLink = AddButton(buttons, "btnLink", "", kMessageButton, Tone::gold);
    box.btnCancel = AddButton(buttons, "btnCancel", "common.cancel", kMessageButton);
    box.btnConfirm = AddButton(buttons, "btnConfirm", "common.confirm", kMessageButton, Tone::green);
    box.pnlMsg = panel;
    panel.object().SetActive(false);
    // Sits on the canvas, not on the panel: the panel is disabled on hiding, and the fade out
    // still has to run then.
    canvas.object().Add<PanelDimmer>(panel, dimmer);
    return box;
}

MsgManager& AddMenuMessageBox() {
    Object& root = Object::Create("MsgManager");
    auto& box = root.Add<MsgManager>();
    auto& chart = root.Add<Flowchart>();
    box.fchart = chart;
    Canvas& canvas = AddCanvas("Messages", kMessageOrder + 2, &root);

    // Has no button, so only code that stops the block can close it.
    const Dialog wait = AddDialog(canvas, "MsgWait", "", {620, 180});
    AddMessageBlock(chart, "MsgWait", wait.root, AddLabel(wait.panel, "txtWait", "", Fill(32), kHeading));

    const Dialog message = AddDialog(canvas, "MsgBlock", "", {700, 320});
    AddMessageBlock(chart, "MsgBlock", message.root, AddLabel(message.panel, "txtMessage", "", kMessageText, kHeading));
    AddButton(message.buttons, "btnMsgOk", "common.ok", kMessageButton, Tone::green).onClick.Add(&chart, [&chart] {
        chart.StopBlock("MsgBlock");
    });
    AddOfflineDialog(box);

    // Must follow the last label, since the texts under `root` are collected during this call.
    AdaptTextsInEachScene(root);
    // A wait must not stay open over the scene that it was waiting for.
    Scene::onLoaded.Add(&box, [&box](const std::string&) { box.StopWait(); });
    return box;
}

void AdaptTextsInEachScene(Object& root) {
    // The placed sizes are recorded once, now, and kept in the handler. Texts added under `root`
    // later are not restored.
    Scene::onLoaded.Add(&root, [placed = CacheTextItem::Of(root)](const std::string&) {
        for (const CacheTextItem& item : placed) item.Restore();
    });
}

}  // namespace Kestrune
