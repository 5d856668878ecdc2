#pragma once

#include <optional>

#include "world_ui/panels/horse_sheet.h"

namespace Kestrune {

/// The widgets that tell of one horse on a menu screen. Any may be missing.
class HorseCard : public HorseSheet {
public:
    Ref<Text> txtName;
    Ref<Text> textStamina, textFocus, textPower, textGenetics;

    /// Takes the full width of the bars and the range of stamina over all horses. Call it once, first.
    void Measure() { MeasureBars(); }
    void Clear();
    /// The horse's own values, without the bonuses of its tack, unless `focus` stands in for that one.
    void Show(const Horse& horse, std::optional<int> focus = {});
};

}  // namespace Kestrune
