/*
 * Packs pictures and rendered glyphs into one texture and remembers where each lies. Both `Find`
 * methods look in a cache and, on a first request, make the pixels and pass them to `Add`, which
 * puts them on a shelf, a strip of the sheet filled from left to right. When no shelf has room,
 * `Add` notes the overflow and gives an empty rectangle. `Clear` starts an empty sheet, after
 * which rectangles handed out earlier no longer apply.
 */
#include "engine/ui/atlas.h"

#include <cstring>

#include "engine/core/assets.h"
#include "engine/ui/typeface.h"

namespace Kestrune {
namespace {

constexpr int kWidth = 1024;
constexpr int kFirstHeight = 1024;
constexpr int kGreatestHeight = 4096;
constexpr int kLargestPicture = 320;
constexpr int kShelfStep = 8;

Pixels Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

// Sizes round up, so a width of 5 becomes 3 and a width of 1 stays 1.
Pixels Halved(const Pixels& from) {
    Pixels to = Blank((from.width + 1) / 2, (from.height + 1) / 2);
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            Vec4 sum;
            float weights = 0;
            for (int corner = 0; corner < 4; ++corner) {
                // The four corners are the texels of a 2 by 2 block. Past an odd edge the last one
                // repeats: with width 5 and x = 2, both columns are 4.
                const int column = std::min(2 * x + corner % 2, from.width - 1);
                const int row = std::min(2 * y + corner / 2, from.height - 1);
                const std::uint8_t* texel = &from.rgba[(row * from.width + column) * 4];
                // Colours count by their alpha, or clear texels would darken the edges.
                const float weight = texel[3] + 0.01f;
                sum += Vec4(Vec3(texel[0], texel[1], texel[2]) * weight, texel[3]);
                weights += weight;
            }
            // Colour is divided by its weights and alpha by 4, and 0.5 rounds. One opaque white
            // texel among three clear black ones gives a colour of 255 and an alpha of 64. The
            // 0.01 in each weight avoids a division by zero where all four are clear.
            const Vec4 mean = sum / Vec4(Vec3(weights), 4) + 0.5f;
            for (int channel = 0; channel < 4; ++channel) {
                to.rgba[(y * to.width + x) * 4 + channel] = std::uint8_t(mean[channel]);
            }
        }
    }
    return to;
}

/// White, with a clear rim of one pixel so that its edges are filtered when it is turned or scaled.
Pixels FromCoverage(const Typeface::Coverage& coverage) {
    Pixels pixels = Blank(coverage.width + 2, coverage.height + 2);
    // Clear texels are white too, so filtering across an edge fades the alpha without darkening
    // the colour.
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) std::memset(&pixels.rgba[at], 255, 3);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            pixels.rgba[((y + 1) * pixels.width + x + 1) * 4 + 3] = coverage.alpha[y * coverage.width + x];
        }
    }
    return pixels;
}

}  // namespace

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    Clear(false);
}

void Atlas::Clear(bool grow) {
    // Growing doubles the height from 1024 to 2048 and then 4096, where it stays. Without `grow`
    // the height is kept.
    const int height = _texture ? std::min(_texture->height() * (grow ? 2 : 1), kGreatestHeight) : kFirstHeight;
    _texture = Texture::FromPixels(Blank(kWidth, height));
    _shelves.clear();
    // The cached rectangles belong to the old sheet. The pictures' keys also hold raw addresses of
    // sources, so they must go along with `_sources`.
    _pictures.clear();
    _glyphs.clear();
    _sources.clear();
    _overflowed = false;
    // Comes last, since it needs the new texture and the emptied shelves.
    _white = Add({1, 1, {255, 255, 255, 255}});
}

const TexturePtr& Atlas::Source(const std::string& path) {
    TexturePtr& source = _sources[path];
    // A failed load leaves an empty entry behind, so the next request tries again.
    if (!source) source = Texture::Load(path);
    if (!source) throw AssetError("textures/" + path + ".png", "is missing");
    return source;
}

Picture Atlas::Find(const std::string& path, int halvings) {
    const TexturePtr& source = Source(path);
    const Vec2 size(source->width(), source->height());
    // A picture still too large after halving is returned in its own texture, at full size. One
    // 1000 wide is 500 after one halving and stays out; after two it is 250 and is packed.
    if (std::max(source->width(), source->height()) >> halvings > kLargestPicture) return {source, {{}, {1, 1}}, size};

    // The halvings are part of the key, so one picture may lie on the sheet at several sizes.
    // After an overflow the empty rectangle stays cached until `Clear`.
    const auto [entry, isNew] = _pictures.try_emplace({source.get(), halvings});
    if (isNew) {
        Pixels pixels = source->Read();
        for (int step = 0; step < halvings; ++step) pixels = Halved(pixels);
        entry->second = Add(pixels);
    }
    // The size is the source's own, whatever the halvings, so layout does not depend on them.
    return {_texture, entry->second, size};
}

// The key counts in whole steps: 50 quarter pixels make a size of 12.5. The result must not be
// kept past `Clear`.
const Atlas::Glyph& Atlas::Find(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        auto coverage =
            Typeface::Render(key.font, key.character, float(key.quarterPixels) / 4, float(key.phase) / kPhases);
        if (key.outlineQuarters > 0) coverage = coverage.Grown(float(key.outlineQuarters) / 4);
        const Pixels pixels = FromCoverage(coverage);
        // The box includes the clear rim. With a top of 8 and a coverage height of 10 the pixels
        // are 12 high, and the lower edge is 8 + 1 - 12 = -3.
        entry->second = {
            Add(pixels),
            {Vec2(coverage.left - 1, coverage.top + 1 - pixels.height), Vec2(pixels.width, pixels.height)}};
    }
    return entry->second;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    if (width > kWidth) return nullptr;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kWidth;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    // A shelf much taller than the piece would waste its height, so a new one is begun while there is room.
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    // For a height of 16, a shelf of up to 24 is shared at once. A taller one is taken only when
    // no new shelf fits below; null means that neither is possible.
    if ((lowest && lowest->height <= height * 3 / 2) || top + height > _texture->height()) return lowest;
    return &_shelves.emplace_back(Shelf{top, height, 0});
}

Rect Atlas::Add(const Pixels& pixels) {
    // The edge texels are repeated all round, so that filtering never reaches a neighbour.
    const int width = pixels.width + 2, height = pixels.height + 2;
    // Rounding up to a step lets pieces of nearly equal height share a shelf: a picture 20 high
    // needs 22 and asks for 24.
    Shelf* shelf = ShelfFor(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    if (!shelf) {
        _overflowed = true;
        return {};
    }

    Pixels& sheet = _texture->Edit();
    for (int y = 0; y < height; ++y) {
        // Clamping makes the border: for a picture 3 high, the rows copied are 0, 0, 1, 2, 2.
        const int row = std::clamp(y - 1, 0, pixels.height - 1);
        for (int x = 0; x < width; ++x) {
            std::memcpy(&sheet.rgba[((shelf->top + y) * kWidth + shelf->used + x) * 4],
                        &pixels.rgba[(row * pixels.width + std::clamp(x - 1, 0, pixels.width - 1)) * 4], 4);
        }
    }
    // The rectangle starts one texel in, past the border, and is given as fractions of the sheet,
    // so it holds only for the sheet's present height.
    const Vec2 sheetSize(sheet.width, sheet.height), corner(shelf->used + 1, shelf->top + 1);
    shelf->used += width;
    return {corner / sheetSize, Vec2(pixels.width, pixels.height) / sheetSize};
}

}  // namespace Kestrune
