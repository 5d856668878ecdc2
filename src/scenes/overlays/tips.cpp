/*
 * Builds the tip panel and the timed banner and fills the manager with tips from a JSON file.
 * AddTips makes the widgets first, then reads the file through ReadTip, which turns each object
 * into a UITip and looks up its trigger with StateNamed.
 */
#include "scenes/overlays/tips.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "player_data/messages/translator_manager.h"
#include "scenes/overlays/sliding_panel.h"
#include "world/manager/world_state.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

EWorldState StateNamed(const std::string& name, const std::string& file) {
    // Tries every value from 0 to `rider`, so `rider` must stay the last state and the values must
    // have no gaps.
    for (int value = 0; value <= int(EWorldState::rider); ++value) {
        if (NameOf(EWorldState(value)) == name) return EWorldState(value);
    }
    // A misspelt state stops the loading with the file's name instead of yielding a tip that never
    // fires.
    throw AssetError(file, fmt::format("names the unknown state \"{}\"", name));
}

UITip ReadTip(const Json& json, const std::string& file) {
    UITip tip;
    tip.id = json["id"].AsInt();
    tip.triigeId = json["triigeId"].AsInt();
    tip.msgtime = json["msgtime"].AsBool();
    // Where a fallback is passed, it is the value that the new tip already holds, so a field left
    // out of the file keeps the default of UITip.
    tip.timeDuration = json["timeDuration"].AsFloat(tip.timeDuration);
    tip.stateTrigger = StateNamed(json["stateTrigger"].AsString("none"), file);
    tip.worldAction = json["worldAction"].AsBool();
    tip.delay = json["delay"].AsFloat(tip.delay);
    tip.maxShow = json["maxShow"].AsInt(tip.maxShow);
    tip.firstElementShow = json["firstElementShow"].AsInt(tip.firstElementShow);
    tip.intervalElementShow = json["intervalElementShow"].AsInt(tip.intervalElementShow);
    // The flag is the index: false picks entry 0, English, and true entry 1, Chinese. The language
    // is settled at loading, so a later switch does not change tips already read.
    tip.tipText = json["tipText"][std::size_t{TranslatorManager::isChinese()}].AsString();
    return tip;
}

/// At the foot of the screen, between the stick and the riding buttons.
UIPanel& AddTipPanel(Canvas& canvas) {
    UIPanel& panel = AddSlidingPanel(canvas, "pnlTip", Bottom(0, kMargin, 640, 150), Edge::bottom);
    panel.disableOnHide = true;
    panel.playDefaultSound = false;
    AddIcon(panel, "Icon", "bulb", Left(20, 0, 72, 72));
    panel.textMsg = AddLabel(panel, "txtTip", "", Fill(104, 14, 44, 14), kBody.Left());
    AddCloseButton(panel, "btnCloseTip");
    // Disabled until needed, in line with disableOnHide above.
    panel.object().SetActive(false);
    return panel;
}

}  // namespace

UITipManager& AddTips(std::string_view list) {
    AddTextWriter();
    Canvas& canvas = AddCanvas("Tips", kSignalOrder);
    auto& manager = canvas.object().Add<UITipManager>();
    manager.pnlMsg = AddTipPanel(canvas);

    Image& banner = AddImage(canvas, "pnlMsgTime", SpriteOf(Surface::glass), Top(0, 104, 680, 84));
    manager.pnlMsgTime = banner.rectTransform();
    manager.textMsgTime = AddLabel(banner, "textMsgTime", "", Fill(24, 6, 24, 6), kStrong.In(kCream));
    PopIn(banner);
    banner.object().SetActive(false);

    // Panel and banner exist by now, so an empty list skips only the file and leaves the manager
    // without tips.
    if (list.empty()) return manager;
    const std::string file = fmt::format("data/tips/{}.json", list);
    const Json tips = Json::Load(file);
    for (const Json& tip : tips.items()) manager.tips.push_back(ReadTip(tip, file));
    return manager;
}

}  // namespace Kestrune
