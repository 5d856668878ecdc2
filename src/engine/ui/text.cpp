/*
 * Draws a text and answers questions about its layout, both from one TextLayout that is kept until
 * something it depends on changes. Paint walks the layout with Trace for the outline, the letters
 * and the caret, so that they agree on the pen's place. The queries use the widget's own box,
 * while Paint uses the rectangle it is given.
 */
#include "engine/ui/text.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/overlay_painter.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/typeface.h"

namespace Kestrune {
namespace {

constexpr float kOutlineShare = 0.075f;  ///< Of the font size.
constexpr float kCaretWidth = 2;
constexpr double kCaretPeriod = 1;

Vec2 BoxOf(const Text& text) {
    return Space::Of(&text.object()).rect.size;
}

/// Calls `visit` with the index and the pen's place for each character, and for the end of each line.
template <class Visitor>
void Trace(const Text& text, const TextLayout& layout, Rect rect, Visitor visit) {
    const float size = float(layout.size), lineHeight = size * Typeface::kLineHeight;
    // An empty text counts as one line high, so its caret stands where a first letter would.
    const float spare = rect.size.y - std::max(layout.extent.y, lineHeight);
    // The enum's 0, 1 and 2 are halved into the share of spare height above the text. One line of
    // size 20 is 24 high; in the middle of a box of 100 it has 38 above it, and its baseline is
    // 43.2 from the bottom.
    float baseline = rect.max().y - spare * float(text.verticalAlign) / 2 - size * Typeface::kBaseline;
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen{rect.min.x + (rect.size.x - line.width) * float(text.align) / 2, baseline};
        for (int index = line.begin; index < line.end; ++index) {
            visit(index, pen, false);
            pen.x += layout.advances[index] * size;
        }
        // The end has a visit of its own because a caret may stand behind the last character.
        visit(line.end, pen, true);
        baseline -= lineHeight;
    }
}

}  // namespace

std::string Text::Escape(std::string_view literal) {
    return Strings::Replace(literal, "<", Strings::Encode(std::u32string{'<', Markup::kEscape}));
}

std::string Text::plainText() const {
    std::u32string plain;
    for (const auto& character : Markup::Parse(text, richText)) plain += character.code;
    return Strings::Encode(plain);
}

int Text::fittedSize() const {
    return LayoutIn(BoxOf(*this)).size;
}

Vec2 Text::extent() const {
    return LayoutIn(BoxOf(*this)).extent;
}

bool Text::overflows() const {
    return LayoutIn(BoxOf(*this)).overflows;
}

int Text::missingGlyphs() const {
    return LayoutIn(BoxOf(*this)).missingGlyphs;
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    TextLayout::Request request{text, font, fontSize, minFontSize, wrap, richText, box};
    // The reference returned stays good only until a call with another box or changed settings
    // replaces the layout.
    if (!_layout || _layout->request != request) _layout = std::make_shared<TextLayout>(std::move(request));
    return *_layout;
}

void Text::Paint(OverlayPainter& painter, Rect rect) const {
    const TextLayout& layout = LayoutIn(rect.size);
    const float size = float(layout.size);

    const auto drawLetters = [&](bool asOutline) {
        Trace(*this, layout, rect, [&](int index, Vec2 pen, bool lineEnd) {
            // The index counts parsed characters, spaces and line breaks included, so markup uses
            // up none of `visibleCharacters`.
            if (lineEnd || (visibleCharacters >= 0 && index >= visibleCharacters)) return;
            const Markup::Character& character = layout.characters[index];
            // A colour from markup still takes the text's alpha, so fading the text fades its
            // coloured words too.
            Color tint = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
            if (character.code == ' ' || tint.a <= 0) return;

            const float thickness = asOutline ? size * kOutlineShare : 0;
            if (asOutline) tint = outline.WithAlpha(outline.a * tint.a);
            // An outline sits a little low, which reads as a shadow.
            painter.DrawGlyph(font, character.code, size, thickness, pen - Vec2(0, thickness / 2), tint);
        });
    };
    // All outlines go down before the first letter, or one letter's outline would cover its
    // neighbour.
    if (outline.a > 0) drawLetters(true);
    drawLetters(false);

    if (caret >= 0 && std::fmod(Time::realtime(), kCaretPeriod) < kCaretPeriod * 0.6) {
        Trace(*this, layout, rect, [&](int index, Vec2 pen, bool) {
            if (index != caret) return;
            // At size 20 the bar runs from 4 below the baseline to 17 above it.
            const Rect bar{pen - Vec2(0, size * 0.2f), {kCaretWidth, size * 1.05f}};
            painter.DrawPart(painter.Find({}, bar.size), bar, bar, color);
        });
    }
}

}  // namespace Kestrune
