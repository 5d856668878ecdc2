#pragma once

namespace Kestrune {

class Image;

/// Sizes a screen's attribute bars, in whole tenths of their full width. A missing bar is passed over.
struct BarScale {
    /// Takes the stamina range of the owned and the catalogue horses, and the width of `fullBar` if there is one.
    void Measure(const Image* fullBar);

    /// Power, focus or genetics.
    void ShowAttribute(Image* bar, int value) const;
    void ShowStamina(Image* bar, int value) const;
    /// Fitness or morale.
    void ShowPercent(Image* bar, int value) const;

    float widthMax = 124;
    float staminaMin = 1;
    float staminaMax = 1;
};

}  // namespace Kestrune
