#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "player_data/gender.h"

namespace Kestrune {

class Canvas;
class Horse;
class Object;

/// Dresses the horses and riders of the menus, the show-jumping game and the free ride, which are built differently
/// from the farm's (see `WUI_Util`). Whatever is missing is passed over. A "Root" form acts on the child "Model".
namespace UIUtil {

/// Coat, mane and markings, of a horse or a calf. A catalogue horse's mane colour is first copied into the record.
void SetupHorseDetail(Object* aModel, Horse* aHorse);
void SetupCalfDetail(Object* aModel, const Horse* aHorse);
void SetupHorseDetailRoot(Object* aT, Horse* aHorse);

/// Shows the worn tack, or hides all of it. With `aLoad` what is worn is first read from the preferences.
void SetupHorseItems(Object* aModel, Horse* aHorse, bool aLoad, bool aShow);
void SetupHorseItemsRoot(Object* aT, Horse* aHorse);

/// Shows "Boy" or "Girl" in a jacket: 1 green, 2 blue, 3 red, 4 brown, any other black.
void SetJokeyDetailGP(Object* aT, EGender aGender, int aColor);
void SetJokeyDetailGPRoot(Object* aTRoot, EGender aGender, int aColor);
/// Gives the jacket to "model_M" or "model_F", showing and hiding nothing.
void SetJokeyDetail(Object* aT, EGender aGender, int aColor);
/// Shows "BoyFarm" or "GirlFarm", or neither for no gender, and hides "Boy" and "Girl".
void SetJokeyDetFarm(Object* aT, EGender aGender);
/// Acts on the children "Model" and "horse_Mk6D2".
void SetJokeyDetFarmRoot(Object* aTRoot, EGender aGender);
void deactiveJokeyDetFarm(Object* aT);

void setActive(Object* aT, bool aActive);

/// Of the active buttons under the canvas, or else under the scene's first, which is given back. Those tagged "ND"
/// are never disabled.
Canvas* DisableButtons(Canvas* aCanvas = nullptr);
Canvas* EnableButtons(Canvas* aCanvas = nullptr);

constexpr Color Color255(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
}

void SetTextComp(Object* aRoot, std::string_view aName, std::string aStr);

// These write into the developers' canvas "CanvasInfo", when the scene has one.
void SetDevInfo(float Confidence, float Condition, float impulso, float Salto, float Stamina, float StaminaCurrent,
                float Focus, float SaltoBase, float FatorConfidence, float FatorMind);
void SetDevObstaculo(float Obstaculo);

}  // namespace UIUtil
}  // namespace Kestrune
