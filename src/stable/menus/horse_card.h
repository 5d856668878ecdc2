#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace Kestrune {

class Horse;
class Image;
class Text;

/// The widgets that tell of one horse on a menu screen. Any may be missing.
class HorseCard {
public:
    Ref<Text> txtName, txtRace;
    Ref<Image> imgStamina, imgFocus, imgPower, imgGenetics;
    Ref<Text> textStamina, textFocus, textPower, textGenetics;
    Ref<Image> imgGender;
    Sprite spriteMale, spriteFemale;

    /// Takes the full width of the bars and the range of stamina over all horses. Call it once, first.
    void Measure();
    void Clear();
    /// The horse's own values, without the bonuses of its tack, unless `focus` stands in for that one.
    void Show(const Horse& horse, std::optional<int> focus = {});

private:
    float _widthMax = 0;
    float _staminaMin = 1, _staminaMax = 1;
};

}  // namespace Kestrune
