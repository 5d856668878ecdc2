/*
 * Breaks a text into lines greedily, and tries again one size smaller until it fits or may shrink
 * no more. The constructor first measures each character as a share of the size, so a retry only
 * multiplies and need not ask the typeface again. BreakLines then fills `lines` and `extent` for
 * the present `size`.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/typeface.h"

namespace Kestrune {
namespace {

constexpr float kSlack = 0.5f;  ///< Units by which a text may exceed its box unnoticed.

bool IsWide(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』”’…%,.!?:;)";
    constexpr std::u32string_view kNeverLast = U"（《「『“‘(";
    // Spaces stay at the end of a line, and the break falls after the last of them.
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // Digits come before 'A', so "well-known" may part at its hyphen but "3-5" may not.
    return IsWide(before) || IsWide(after) || (before == '-' && after >= 'A');
}

}  // namespace

TextLayout::TextLayout(Request asked)
    : request(std::move(asked)), characters(Markup::Parse(request.text, request.rich)) {
    for (const auto& character : characters) {
        const auto measure =
            character.code == '\n' ? Typeface::Measure{} : Typeface::MeasureOf(request.font, character.code);
        // Kerning depends on the following character, so it is added to the previous advance once
        // that character is known.
        if (!advances.empty()) {
            advances.back() += Typeface::Kerning(request.font, characters[advances.size() - 1].code, character.code);
        }
        advances.push_back(measure.advance);
        missingGlyphs += measure.missing;
    }

    // One pass runs even when the asked size is below the smallest. At the smallest size the
    // result stands, with `overflows` set or a word split.
    for (size = request.size;; --size) {
        const bool wordsWhole = BreakLines();
        overflows = extent.x > request.box.x + kSlack || extent.y > request.box.y + kSlack;
        if ((wordsWhole && !overflows) || size <= std::max(request.minSize, 1)) break;
    }
}

bool TextLayout::BreakLines() {
    const int count = int(characters.size());
    const float room = request.wrap ? request.box.x + kSlack : kInfinity;
    bool wordsWhole = true;
    lines.clear();
    extent = {};

    // `begin` may equal `count`: an empty text, or one that ends in a line break, gets a last
    // empty line.
    for (int begin = 0; begin <= count;) {
        Line line{begin, begin, 0}, atLastBreak = line;
        float pen = 0;
        int next = 0;
        for (;; ++line.end) {
            if (line.end == count || characters[line.end].code == '\n') {
                next = line.end + 1;
                break;
            }
            const char32_t code = characters[line.end].code;
            if (line.end > begin && MayBreakBetween(characters[line.end - 1].code, code)) atLastBreak = line;
            pen += advances[line.end] * float(size);
            // A space moves the pen but cannot end the line or widen it.
            if (code == ' ') continue;
            // The second test keeps at least one character on a line; without it a box narrower
            // than a letter would loop for ever.
            if (pen > room && line.end > begin) {
                // With characters 10 wide and room for 45.5, "ab cde" passes the limit at "d". The
                // line goes back to the break before "c", with a width of 20 that leaves out the
                // space.
                if (atLastBreak.end > begin) {
                    line = atLastBreak;
                } else {
                    wordsWhole = false;
                }
                next = line.end;
                break;
            }
            line.width = pen;
        }
        lines.push_back(line);
        // Blank lines at the end take no room.
        if (line.width > 0) {
            extent = {std::max(extent.x, line.width), float(lines.size()) * float(size) * Typeface::kLineHeight};
        }
        begin = next;
    }
    return wordsWhole;
}

}  // namespace Kestrune
