#include "world_ui/panels/wui_custom_char.h"

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "player_data/gender.h"
#include "world/look/world_custom_char.h"
#include "world/look/world_custom_char_data.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr int kGenders = 2, kSkinColors = 3, kHairColors = 4, kEveryDayOutfits = 3, kCompetitionOutfits = 7;

}  // namespace

std::array<WUI_CustomChar::Choice, 7> WUI_CustomChar::choices() {
    const WorldCustomChar& binder = *WorldCustomChar::instance;
    WorldCustomCharData& data = WorldCustomCharData::instance();
    return {{{btnBeard, _currentBeard, data.currentBeard, binder.GetBeardCount()},
             {btnHat, _currentHat, data.currentHat, binder.GetHatCount(_currentGender)},
             {btnHair, _currentHair, data.currentHair, binder.GetHairCount(_currentGender)},
             {btnSkinColor, _currentSkinColor, data.currentSkinColor, kSkinColors},
             {btnHairColor, _currentHairColor, data.currentHairColor, kHairColors},
             {btnClothes, _currentEveryDayClothes, data.currentEveryDayClothes, kEveryDayOutfits},
             {btnClothesCompetition, _currentCompetitionClothes, data.currentCompetitionClothes, kCompetitionOutfits}}};
}

bool WUI_CustomChar::isFemale() const {
    return _currentGender == int(EGender::female);
}

void WUI_CustomChar::OnEnable() {
    UICanvasManager::onOptionSelected.Add(this, &WUI_CustomChar::OnOptionSelected);
    HideModels();
}

void WUI_CustomChar::OnDisable() {
    UICanvasManager::onOptionSelected.Remove(this);
}

void WUI_CustomChar::OnOptionSelected(const UICanvasOption& aCavnasOption) {
    if (aCavnasOption.canvasOptionId == EUIOptionId::profile) return MyStart();
    HideModels();
    if (_needSave) Save();
}

void WUI_CustomChar::HideModels() {
    SetActive(charModel, false);
    if (WorldCustomChar::instance) SetActive(WorldCustomChar::instance->femaleModel, false);
}

void WUI_CustomChar::MyStart() {
    if (!std::exchange(_started, true)) {
        _femaleCharModel = WorldCustomChar::instance->femaleModel;
        Load();
        SetupButtons();
    }
    RefreshGender();
    SetEveryDayTab();
    RefreshTexts();
}

void WUI_CustomChar::Load() {
    WorldCustomCharData& data = WorldCustomCharData::instance();
    if (!data.loaded) data.Load();
    _currentGender = data.currentGender;
    for (const Choice& choice : choices()) choice.value = choice.stored;
    _needSave = false;
}

void WUI_CustomChar::Save() {
    WorldCustomCharData& data = WorldCustomCharData::instance();
    data.currentGender = _currentGender;
    for (const Choice& choice : choices()) choice.stored = choice.value;
    data.Save();
    _needSave = false;
    if (WorldManager::instance) WorldManager::instance->customCharNeedUpate = true;
}

void WUI_CustomChar::SetupButtons() {
    using Self = WUI_CustomChar;
    const auto bind = [this](Button* button, void (Self::*handler)()) {
        BindButton(button, *this, ESoundClipType::buttonSelection, [this, handler] { (this->*handler)(); });
    };
    bind(btnEveryDayTab, &Self::SetEveryDayTab);
    bind(btnCompetitionTab, &Self::SetCompetitionTab);
    bind(btnGender, &Self::NextGender);
    bind(btnBeard, &Self::NextBeard);
    bind(btnHat, &Self::NextHat);
    bind(btnHair, &Self::NextHair);
    bind(btnSkinColor, &Self::NextSkinColor);
    bind(btnHairColor, &Self::NextHairColor);
    bind(btnClothes, &Self::NextEveryDayClothes);
    bind(btnClothesCompetition, &Self::NextCompetitionlothes);
}

void WUI_CustomChar::NextGender() {
    _currentGender = int(isFemale() ? EGender::male : EGender::female);
    MyStart();
    Save();
}

void WUI_CustomChar::Next(int& value) {
    for (const Choice& choice : choices()) {
        if (&choice.value == &value && ++value >= choice.count) value = 0;
    }
    _needSave = true;
    RefreshModel();
    RefreshTexts();
}

void WUI_CustomChar::SetEveryDayTab() {
    ShowTab(false);
}

void WUI_CustomChar::SetCompetitionTab() {
    ShowTab(true);
}

void WUI_CustomChar::ShowTab(bool competition) {
    _competitionTab = competition;
    SetActive(pnlEveryDay, !competition);
    SetActive(pnlCompetition, competition);
    RefreshModel();
}

void WUI_CustomChar::RefreshGender() {
    SetActive(charModel, !isFemale());
    SetActive(_femaleCharModel, isFemale());
    SetActive(btnBeard, !isFemale());
    WorldCustomChar::instance->SetGender(_currentGender);
}

void WUI_CustomChar::RefreshModel() {
    WorldCustomChar::instance->Dress(*Ref<Object>(previewModel()), _competitionTab,
                                     {_currentGender, _currentBeard, _currentHat, _currentHair, _currentSkinColor,
                                      _currentHairColor, _currentEveryDayClothes, _currentCompetitionClothes});
}

void WUI_CustomChar::RefreshTexts() {
    SetSelectionText(btnGender, isFemale() ? 2 : 1, kGenders);
    for (const Choice& choice : choices()) SetSelectionText(choice.button, choice.value + 1, choice.count);
}

void WUI_CustomChar::SetSelectionText(Button* abtn, int shown, int count) {
    const Object* label = abtn ? abtn->object().Find("TextSel") : nullptr;
    if (label) WUI_Util::SetText(label->Get<Text>(), fmt::format("{}/{}", shown, count));
}

}  // namespace Kestrune
