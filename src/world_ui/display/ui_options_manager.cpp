/*
 * Wires each button group to one setting of the text adapter and shows the current choice by
 * sprite. A click stores the choice first and moves the mark after. A change of text size also
 * needs the fonts and sizes that OnEnable copied from the canvases, because the adapter knows
 * texts by their unadapted look.
 */
#include "world_ui/display/ui_options_manager.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "world_ui/display/ui_text_adapter.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

std::vector<CacheTextItem> CacheTextItem::Of(Object& root) {
    std::vector<CacheTextItem> items;
    for (Text* text : root.GetAllInChildren<Text>(Inactive::include)) {
        items.push_back({text, text->font, text->fontSize});
    }
    return items;
}

void CacheTextItem::Restore() const {
    if (!text) return;
    text->font = font;
    text->fontSize = fontSize;
}

// The copies must be taken before the texts are adapted, since RestoreCache puts back just what is
// found here.
void UIOptionsManager::OnEnable() {
    _cacheText.clear();
    for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::include)) {
        for (const CacheTextItem& item : CacheTextItem::Of(canvas->object())) _cacheText.push_back(item);
    }
}

void UIOptionsManager::RestoreCache() {
    for (const CacheTextItem& item : _cacheText) item.Restore();
}

void UIOptionsManager::Start() {
    _textAdapter = Scene::FindFirst<UITextAdapter>();
    if (!_textAdapter) return;
    WUI_Util::SetText(textInfo,
                      fmt::format("deaitl:{} processors:{}", _textAdapter->detailLevel(), Device::processorCount));

    WireGroup(fontGroup(), _textAdapter->fontSizeConfig(), [this](int size) {
        _textAdapter->SetFontSizeConfig(size);
        // A rule matches the font and size that a text was placed with. One enlarged from 30 to 36
        // no longer matches its rule for 30, so the old look has to come back before the check.
        RestoreCache();
        _textAdapter->Check();
    });
    WireGroup(detailGroup(), _textAdapter->detailLevel(), [this](int level) { _textAdapter->SetDetailLevel(level); });
    WireGroup(counterGroup(), _textAdapter->fpsOn() ? 2 : 1,
              [this](int choice) { _textAdapter->SetFpsOn(choice == 2); });
    WireGroup(targetGroup(), _textAdapter->fpsTarget(), [this](int target) { _textAdapter->SetFpsTarget(target); });
    if (btnQuit) btnQuit->onClick.Add(this, [] { Scene::Load("R7 Scene_LoadBar"); });
}

void UIOptionsManager::WireGroup(const Group& group, int current, const std::function<void(int)>& choose) {
    Mark(group, current);
    for (int choice = 1; Button * button : group) {
        if (button) {
            // The group is captured by copy, as the caller's is a temporary that is gone by the
            // time of a click.
            button->onClick.Add(this, [=, this] {
                choose(choice);
                Mark(group, choice);
            });
        }
        // A missing button still uses up its number, so the others keep theirs.
        ++choice;
    }
}

void UIOptionsManager::Mark(const Group& group, int choice) const {
    for (int index = 1; Button * button : group) {
        WUI_Util::SetSPrite(button, index++ == choice ? spiteButtonOn : spiteButtonOff);
    }
}

}  // namespace Kestrune
