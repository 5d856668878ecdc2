#pragma once

#include <array>

#include "engine/scene/object.h"

namespace Kestrune {

class Button;
class RectTransform;
struct UICanvasOption;

/// Lets the player shape the rider's look on a preview model. A change of gender is stored at once, and the other
/// changes when another option is selected.
class WUI_CustomChar : public Component {
public:
    Ref<Object> charModel;  ///< The male preview; the female one is the binder's.
    Ref<Button> btnEveryDayTab, btnCompetitionTab;
    Ref<RectTransform> pnlEveryDay, pnlCompetition;
    /// Each moves its choice on by one, and shows it in the text of its child "TextSel".
    Ref<Button> btnGender, btnSkinColor, btnHair, btnHairColor, btnHat, btnBeard, btnClothes, btnClothesCompetition;

    void SetEveryDayTab();
    void SetCompetitionTab();
    void NextGender();
    void NextBeard() { Next(_currentBeard, _maxBeard, &WUI_CustomChar::RefreshBeard); }
    void NextHat() { Next(_currentHat, _maxHat, &WUI_CustomChar::RefreshHat); }
    void NextHair() { Next(_currentHair, _maxHair, &WUI_CustomChar::RefreshHair); }
    void NextSkinColor() { Next(_currentSkinColor, _maxSkinColor, &WUI_CustomChar::RefreshSkinColor); }
    void NextHairColor() { Next(_currentHairColor, _maxHairColor, &WUI_CustomChar::RefreshHairColor); }
    void NextEveryDayClothes() {
        Next(_currentEveryDayClothes, _maxEveryDayClothes, &WUI_CustomChar::RefreshEveryDayClothes);
    }
    void NextCompetitionlothes() {
        Next(_currentCompetitionClothes, _maxCompetitionClothes, &WUI_CustomChar::RefreshCompetitionClothes);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One of the choices that count from 0.
    struct Choice {
        Button* button;
        int& value;
        int& stored;
        int count;
    };

    static constexpr int _maxGender = 2, _maxSkinColor = 3, _maxHairColor = 4;
    static constexpr int _maxEveryDayClothes = 3, _maxCompetitionClothes = 7;

    std::array<Choice, 7> choices();
    bool isFemale() const;
    Object* previewModel() const { return isFemale() ? _femaleCharModel : charModel; }

    void OnOptionSelected(const UICanvasOption& aCavnasOption);
    void HideModels();
    void MyStart();
    void Load();
    void Save();
    void SetupButtons();
    void Next(int& value, int count, void (WUI_CustomChar::*refresh)());
    void GetMaxs();

    void RefreshGender();
    void RefreshBeard();
    void RefreshHat();
    void RefreshHair();
    void RefreshSkinColor();
    void RefreshHairColor();
    void RefreshEveryDayClothes();
    void RefreshCompetitionClothes();
    void RefreshTexts();
    static void SetSelectionText(Button* abtn, int shown, int count);

    Ref<Object> _femaleCharModel;
    bool _started = false;
    bool _needSave = false;
    int _maxBeard = 0, _maxHat = 0, _maxHair = 0;  ///< The binder's, for the current gender.
    int _currentGender = 1;
    int _currentBeard = 0, _currentHat = 0, _currentHair = 0, _currentSkinColor = 0, _currentHairColor = 0;
    int _currentEveryDayClothes = 0, _currentCompetitionClothes = 0;
};

}  // namespace Kestrune
