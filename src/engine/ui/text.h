#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace Kestrune {

struct TextLayout;

/// Either one falls back to a Chinese face for the characters that it lacks.
enum class Font { regular, bold };

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

/// Words in a rectangle, wrapped at spaces and between Chinese characters, and shrunk when they would not fit.
///
/// Markup: `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=blue>`, closed by `</color>`. Other brackets are text.
class Text : public Graphic {
public:
    static constexpr int kSmallestSize = 20;

    Text() { raycastTarget = false; }

    std::string text;
    Font font = Font::regular;
    int fontSize = 26;                ///< In canvas units. A line is 1.2 times as high.
    int minFontSize = kSmallestSize;  ///< How far it may shrink.
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    bool wrap = true;
    bool richText = true;        ///< When false, markup is drawn as it stands.
    Color outline = kClear;      ///< Drawn round the letters, for words over the world.
    int visibleCharacters = -1;  ///< Only so many are drawn; all when negative.
    int caret = -1;              ///< A bar is drawn before this character; none when negative.

    /// Makes what the player typed safe to join into a text with markup. Text without a "<" stays as it is.
    static std::string Escape(std::string_view literal);

    /// What it shows, without markup.
    std::string plainText() const;
    /// The font size after shrinking.
    int fittedSize() const;
    /// The room that the words take as they are laid out now.
    Vec2 extent() const;
    bool overflows() const;
    int missingGlyphs() const;

    void Paint(OverlayPainter& painter, Rect rect) const override;

private:
    const TextLayout& LayoutIn(Vec2 box) const;

    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace Kestrune
