/*
 * Turns characters into measures and into masks of coverage. MeasureOf and Render look glyphs up
 * through Faces, which tries the Latin face before the Chinese one, while Kerning reads pairs
 * through PairTable from the same Latin files. Measures and pairs are kept for the life of the
 * program; Render draws afresh at each call. The tables and faces are shared, and Render changes a
 * face's size and current glyph, so calls must not overlap.
 */
#include "engine/ui/typeface.h"

#include <fstream>
#include <iterator>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <stb_truetype.h>

#include "engine/core/assets.h"

namespace Kestrune::Typeface {
namespace {

constexpr float kSubpixels = 64;         ///< FreeType's steps to a pixel.
constexpr float kFakeBoldness = 0.028f;  ///< The Chinese face has one weight only.

class Faces {
public:
    Faces() { FT_Init_FreeType(&_library); }
    // A copy would free the same library twice.
    Faces(const Faces&) = delete;
    // The library takes the faces opened from it along, so they are not closed one by one.
    ~Faces() { FT_Done_FreeType(_library); }

    struct Found {
        FT_Face face;
        FT_UInt index;  ///< 0 is the mark for a missing glyph.
        bool fallback;
    };

    // The Chinese font is opened only when the Latin face lacks a character. If both lack it, the
    // Chinese face is returned with index 0.
    Found Find(Font font, char32_t character) {
        FT_Face latin = font == Font::bold ? Open(_bold, FONT_BOLD) : Open(_regular, FONT_REGULAR);
        if (FT_UInt index = FT_Get_Char_Index(latin, character)) return {latin, index, false};
        FT_Face chinese = Open(_chinese, FONT_CHINESE);
        return {chinese, FT_Get_Char_Index(chinese, character), true};
    }

private:
    FT_Face Open(FT_Face& face, const char* file) {
        // `face` refers to the member, so the first call fills it and later ones return it at
        // once.
        if (!face && FT_New_Face(_library, file, 0, &face) != 0) throw AssetError(file, "is not a readable font");
        return face;
    }

    FT_Library _library = nullptr;
    FT_Face _regular = nullptr, _bold = nullptr, _chinese = nullptr;
};

Faces& faces() {
    static Faces all;
    return all;
}

/// FreeType does not read an OpenType font's table of pairs.
class PairTable {
public:
    explicit PairTable(const char* file) {
        std::ifstream stream(file, std::ios::binary);
        _bytes.assign(std::istreambuf_iterator<char>(stream), {});
        if (_bytes.empty() || !stbtt_InitFont(&_font, _bytes.data(), 0))
            throw AssetError(file, "is not a readable font");
    }

    float Between(char32_t first, char32_t second) {
        // The first code takes the upper 16 bits: "T" and "o" make 0x54006f. Keys stay distinct
        // because Kerning passes on no code above 0x17f.
        const auto [entry, isNew] = _known.try_emplace(first << 16 | second);
        if (isNew) {
            entry->second = float(stbtt_GetCodepointKernAdvance(&_font, int(first), int(second))) *
                            stbtt_ScaleForMappingEmToPixels(&_font, 1);
        }
        return entry->second;
    }

private:
    // `_font` points into these bytes, so they must stay unchanged for as long as it is used.
    std::vector<unsigned char> _bytes;
    stbtt_fontinfo _font{};
    std::unordered_map<std::uint32_t, float> _known;
};

}  // namespace

float Kerning(Font font, char32_t first, char32_t second) {
    constexpr char32_t kLastLatin = 0x17f;
    // Line breaks and spaces come here from the layout too. They, and pairs that reach beyond
    // Latin, return before any table is loaded.
    if (std::min(first, second) <= ' ' || std::max(first, second) > kLastLatin) return 0;
    static PairTable regular(FONT_REGULAR), bold(FONT_BOLD);
    return (font == Font::bold ? bold : regular).Between(first, second);
}

Measure MeasureOf(Font font, char32_t character) {
    static std::unordered_map<char32_t, Measure> known[2];
    auto& ofFont = known[font == Font::bold];
    if (const auto found = ofFont.find(character); found != ofFont.end()) return found->second;

    const auto [face, index, fallback] = faces().Find(font, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled units over the em give a share that no pixel size or hinting alters: 600 in an em
    // of 1000 is 0.6.
    return ofFont[character] = {float(advance) / face->units_per_EM, index == 0};
}

Coverage Render(Font font, char32_t character, float pixelSize, float shift) {
    const auto [face, index, fallback] = faces().Find(font, character);
    // With no resolution given, a point equals a pixel, and the size is in 64ths: 26.5 pixels
    // become 1696.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * kSubpixels), 0, 0);
    // Embedded bitmaps are refused because the steps below reshape an outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlot glyph = face->glyph;
    if (fallback && font == Font::bold) {
        FT_Outline_Embolden(&glyph->outline, FT_Pos(pixelSize * kFakeBoldness * kSubpixels));
    }
    // The outline must be moved before it is rendered, as a bitmap could shift by whole pixels
    // only. A shift of 0.25 is 16 steps.
    FT_Outline_Translate(&glyph->outline, FT_Pos(shift * kSubpixels), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    Coverage coverage{int(glyph->bitmap.width), int(glyph->bitmap.rows), glyph->bitmap_left, glyph->bitmap_top};
    // The bitmap belongs to the face and is overwritten by the next glyph, so it is copied. Going
    // row by row skips the padding that `pitch` may include.
    for (int y = 0; y < coverage.height; ++y) {
        const unsigned char* row = glyph->bitmap.buffer + y * glyph->bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + coverage.width);
    }
    return coverage;
}

// Stamps the mask at every offset within reach and keeps the strongest value for each pixel. The
// corner moves out by `reach`, so the glyph stays in place about the pen.
Coverage Coverage::Grown(float radius) const {
    const int reach = int(std::ceil(radius));
    Coverage grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    grown.alpha.resize(grown.width * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight is full up to `radius` and fades out over one more pixel. At radius 1.5,
            // offset (2, 0) weighs 128 of 256 and (2, 2) nothing.
            const int weight = int(256 * Clamp01(radius + 1 - Length(Vec2(dx, dy))));
            if (weight == 0) continue;
            for (int y = 0; y < height; ++y) {
                std::uint8_t* to = &grown.alpha[(y + reach + dy) * grown.width + reach + dx];
                for (int x = 0; x < width; ++x) {
                    // Taking the maximum keeps overlapping stamps from adding up past 255.
                    to[x] = std::max(to[x], std::uint8_t(alpha[y * width + x] * weight >> 8));
                }
            }
        }
    }
    return grown;
}

}  // namespace Kestrune::Typeface
