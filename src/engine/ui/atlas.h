#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/graphics/texture.h"
#include "engine/ui/text.h"

namespace Kestrune {

/// A part of a texture.
struct Picture {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};  ///< From the upper left corner.
    Vec2 size{1};             ///< In texels of the original file.
};

/// One texture that gathers small pictures and glyphs as they are first drawn, so that a screen takes few batches.
class Atlas {
public:
    struct GlyphKey {
        Font font;
        char32_t character;
        int quarterPixels;    ///< The font size.
        int outlineQuarters;  ///< Likewise, the thickening.
        int phase;            ///< The shift to the right, in `kPhases` of a pixel.

        auto operator<=>(const GlyphKey&) const = default;
    };
    static constexpr int kPhases = 3;

    struct Glyph {
        Rect uv;
        Rect box;  ///< In pixels from the pen.
    };

    static Atlas& Get();

    const TexturePtr& texture() const { return _texture; }
    Picture white() const { return {_texture, _white}; }
    /// The whole texture of that path, which is read if need be.
    const TexturePtr& Source(const std::string& path);
    /// A small texture's copy, halved so many times; a large one stays where it is.
    Picture Find(const std::string& path, int halvings);
    const Glyph& Find(const GlyphKey& key);

    /// Something found no room, so what was drawn since the last `Clear` has gaps.
    bool overflowed() const { return _overflowed; }
    /// Forgets all it holds, and doubles its height if asked.
    void Clear(bool grow);

private:
    struct Shelf {
        int top, height, used;
    };

    Atlas();
    /// The shelf on which a piece of that size goes, or none when the texture is full.
    Shelf* ShelfFor(int width, int height);
    Rect Add(const Pixels& pixels);

    TexturePtr _texture;
    std::vector<Shelf> _shelves;
    Rect _white;
    std::unordered_map<std::string, TexturePtr> _sources;
    std::map<std::pair<const Texture*, int>, Rect> _pictures;
    std::map<GlyphKey, Glyph> _glyphs;
    bool _overflowed = false;
};

}  // namespace Kestrune
