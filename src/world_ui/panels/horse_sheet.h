#pragma once

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "world_ui/helpers/bar_scale.h"

namespace Kestrune {

class Horse;
class Image;
class Text;

/// What every panel that tells of one horse shows. Every widget is optional.
class HorseSheet {
public:
    Ref<Text> txtRace;
    Ref<Image> imgStamina, imgFocus, imgPower, imgGenetics;
    Ref<Image> imgGender;
    Sprite spriteMale, spriteFemale;

protected:
    /// While the bars are still full.
    void MeasureBars() { _bars.Measure(imgStamina); }
    void ShowSheet(const Horse& horse, int focus) const;

private:
    BarScale _bars;
};

}  // namespace Kestrune
