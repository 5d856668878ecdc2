#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text.h"

/// The fonts' shapes and measures. Measures are shares of the font size and do not depend on the screen.
namespace Kestrune::Typeface {

inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaseline = 0.94f;  ///< Below the top of a line.

struct Measure {
    float advance = 0;
    bool missing = false;
};
Measure MeasureOf(Font font, char32_t character);
/// What a pair of letters adds to the advance of the first, as in "To".
float Kerning(Font font, char32_t first, char32_t second);

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< Of the upper left corner, from the pen, with y up.
    std::vector<std::uint8_t> alpha;

    /// Thickened by `radius` pixels all round.
    Coverage Grown(float radius) const;
};
/// `shift` moves it right by a share of a pixel.
Coverage Render(Font font, char32_t character, float pixelSize, float shift);

}  // namespace Kestrune::Typeface
