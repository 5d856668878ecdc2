#pragma once

#include "engine/graphics/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/space.h"

namespace Kestrune {

/// Turns what graphics draw in their own units into the overlay's triangles.
class OverlayPainter {
public:
    /// Sets where the next drawings go, and what their colours are multiplied by.
    void Begin(const Space& space, Rect clip, Color tint);
    Overlay Finish() { return std::move(_overlay); }

    /// The sprite's texels, fit for being drawn at `size`; plain white for an empty one.
    Picture Find(const Sprite& sprite, Vec2 size) const;

    /// Of a picture that covers `whole`, what lies in `part`.
    void DrawPart(const Picture& picture, Rect whole, Rect part, Color color);
    /// Likewise, a share of a turn clockwise from the top.
    void DrawSector(const Picture& picture, Rect whole, float share, Color color);
    void DrawSliced(const Picture& picture, const Sprite::Slicing& slicing, Rect rect, Color color);
    /// `thickness` grows the glyph all round.
    void DrawGlyph(Font font, char32_t character, float size, float thickness, Vec2 pen, Color color);

private:
    struct Corner {
        Vec2 pixel, uv;
    };

    void AddQuad(const TexturePtr& texture, Vec2 origin, Vec2 across, Vec2 up, Rect uv, Color color);
    void AddFan(const TexturePtr& texture, std::initializer_list<Corner> corners, Color color);

    Overlay _overlay;
    Space _space;
    Rect _clip;
    Color _tint;
};

}  // namespace Kestrune
