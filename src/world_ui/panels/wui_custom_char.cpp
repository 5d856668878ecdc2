/*
 * Drives the editor for the rider's look: a button moves one choice on, and the matching refresh
 * method redraws that part of the preview through the WorldCustomChar instance. The panel works on
 * its own copies of the choices, which Load fills from WorldCustomCharData and Save writes back.
 * Loading, saving and labelling the counted choices run over one table that pairs each copy with
 * its stored value. The male and female previews are separate objects, and the current gender
 * decides which one is drawn on.
 */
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

// Dereferences without a check, so the instance must exist by the time the profile option opens.
WorldCustomChar& Binder() {
    return *WorldCustomChar::instance;
}

}  // namespace

// The rows refer to the members and the stored data, so writing through a row changes them. The
// counts are copied, so a table built before GetMaxs would hold the old limits.
std::array<WUI_CustomChar::Choice, 7> WUI_CustomChar::choices() {
    WorldCustomCharData& data = WorldCustomCharData::instance();
    return {
        {{btnBeard, _currentBeard, data.currentBeard, _maxBeard},
         {btnHat, _currentHat, data.currentHat, _maxHat},
         {btnHair, _currentHair, data.currentHair, _maxHair},
         {btnSkinColor, _currentSkinColor, data.currentSkinColor, _maxSkinColor},
         {btnHairColor, _currentHairColor, data.currentHairColor, _maxHairColor},
         {btnClothes, _currentEveryDayClothes, data.currentEveryDayClothes, _maxEveryDayClothes},
         {btnClothesCompetition, _currentCompetitionClothes, data.currentCompetitionClothes, _maxCompetitionClothes}}};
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
    // Pending changes are written on leaving for another option, so a run of clicks costs one
    // save.
    if (_needSave) Save();
}

void WUI_CustomChar::HideModels() {
    SetActive(charModel, false);
    // Asks the instance for the female model, because `_femaleCharModel` stays empty until the
    // first MyStart.
    if (WorldCustomChar::instance) SetActive(WorldCustomChar::instance->femaleModel, false);
}

void WUI_CustomChar::MyStart() {
    // Done on the first opening only. NextGender calls MyStart again and relies on this: a second
    // Load would replace the gender just chosen, which is not stored yet.
    if (!std::exchange(_started, true)) {
        _femaleCharModel = Binder().femaleModel;
        Load();
        SetupButtons();
    }
    // Goes first, because it shows the model for the gender and fetches the limits that
    // RefreshTexts prints.
    RefreshGender();
    SetEveryDayTab();
    RefreshBeard();
    RefreshSkinColor();
    RefreshEveryDayClothes();
    RefreshCompetitionClothes();
    RefreshTexts();
}

void WUI_CustomChar::Load() {
    WorldCustomCharData& data = WorldCustomCharData::instance();
    if (!data.loaded) data.Load();
    _currentGender = data.currentGender;
    // The row is const, but `value` is a reference, so the assignment still reaches the panel's
    // member.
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
    // The inner lambda copies `handler`, since the parameter is gone by the time the button is
    // clicked.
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

// Switches between the two genders, redraws the whole preview on the other model and stores the
// result at once. That Save writes the other pending choices too.
void WUI_CustomChar::NextGender() {
    _currentGender = int(isFemale() ? EGender::male : EGender::female);
    MyStart();
    Save();
}

// Wraps to 0 at the end: with a count of 3 the values run 0, 1, 2, 0. A count of 0 or 1 keeps the
// value at 0. The refresh comes after the step because it reads the member that `value` refers to.
void WUI_CustomChar::Next(int& value, int count, void (WUI_CustomChar::*refresh)()) {
    if (++value >= count) value = 0;
    _needSave = true;
    (this->*refresh)();
    RefreshTexts();
}

void WUI_CustomChar::SetEveryDayTab() {
    Binder().SetEveryDayOrCompetition(previewModel(), false, _currentGender);
    Binder().SetHelmet(previewModel(), false, _currentGender);
    // Puts back the chosen hat, which SetCompetitionTab takes off without changing `_currentHat`.
    RefreshHat();
    SetActive(pnlEveryDay, true);
    SetActive(pnlCompetition, false);
}

void WUI_CustomChar::SetCompetitionTab() {
    constexpr int kNoHat = 0, kAnyHat = 1;  // The helmet hides the hair as a hat does.
    Binder().SetEveryDayOrCompetition(previewModel(), true, _currentGender);
    Binder().SetHat(previewModel(), kNoHat, _currentHair, _currentHairColor, _currentGender);
    // No hat is worn here, yet the hair is set as if one were, to fit under the helmet.
    Binder().SetHair(previewModel(), _currentHair, kAnyHat, _currentHairColor, _currentGender);
    Binder().SetHelmet(previewModel(), true, _currentGender);
    SetActive(pnlEveryDay, false);
    SetActive(pnlCompetition, true);
}

// Hats and hair are counted per gender, so this has to run again after each change of
// `_currentGender`.
void WUI_CustomChar::GetMaxs() {
    _maxBeard = Binder().GetBeardCount();
    _maxHat = Binder().GetHatCount(_currentGender);
    _maxHair = Binder().GetHairCount(_currentGender);
}

void WUI_CustomChar::RefreshGender() {
    SetActive(charModel, !isFemale());
    SetActive(_femaleCharModel, isFemale());
    SetActive(btnBeard, !isFemale());
    Binder().SetGender(_currentGender);
    GetMaxs();
}

// Drawn on the male model whatever the current gender, and coloured with the hair colour.
void WUI_CustomChar::RefreshBeard() {
    Binder().SetBeard(charModel, _currentBeard, _currentHairColor);
}

void WUI_CustomChar::RefreshHat() {
    Binder().SetHat(previewModel(), _currentHat, _currentHair, _currentHairColor, _currentGender);
}

void WUI_CustomChar::RefreshHair() {
    Binder().SetHair(previewModel(), _currentHair, _currentHat, _currentHairColor, _currentGender);
}

void WUI_CustomChar::RefreshSkinColor() {
    Binder().SetSkinColor(previewModel(), _currentSkinColor, _currentGender);
}

// The beard shares the hair colour, so both have to be redrawn.
void WUI_CustomChar::RefreshHairColor() {
    RefreshHair();
    RefreshBeard();
}

void WUI_CustomChar::RefreshEveryDayClothes() {
    Binder().SetEveryDayClothes(previewModel(), _currentEveryDayClothes, isFemale() ? 0 : 1, _currentGender);
}

void WUI_CustomChar::RefreshCompetitionClothes() {
    Binder().SetCompetitionClothes(previewModel(), _currentCompetitionClothes, _currentGender);
}

void WUI_CustomChar::RefreshTexts() {
    // Genders are shown as 1 for male and 2 for female. The other choices count from 0 and are
    // shown from 1, so a value of 2 out of 3 reads "3/3".
    SetSelectionText(btnGender, isFemale() ? 2 : 1, _maxGender);
    for (const Choice& choice : choices()) SetSelectionText(choice.button, choice.value + 1, choice.count);
}

void WUI_CustomChar::SetSelectionText(Button* abtn, int shown, int count) {
    // A button that is not set, or has no such child, is skipped.
    const Object* label = abtn ? abtn->object().Find("TextSel") : nullptr;
    if (label) WUI_Util::SetText(label->Get<Text>(), fmt::format("{}/{}", shown, count));
}

}  // namespace Kestrune
