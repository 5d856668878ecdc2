/*
 * Turns pictures, sectors, sliced sprites and glyphs into triangles for the overlay. `Begin` sets
 * the space, clip and tint that hold for the draws after it. `Find` picks a picture at a fitting
 * resolution, the draw methods work out corners in pixels with their texture coordinates, and all
 * of them end in `AddFan`. That applies the tint and extends the last batch while texture and clip
 * stay the same, so the order of drawing is kept.
 */
#include "engine/ui/overlay_painter.h"

#include "engine/ui/canvas.h"

namespace Kestrune {
namespace {

constexpr int kMostHalvings = 4;

/// `share` counts from the picture's lower left corner.
Vec2 UvAt(const Picture& picture, Vec2 share) {
    // Shares count upwards but texture coordinates downwards, hence the flip.
    return picture.uv.min + picture.uv.size * Vec2(share.x, 1 - share.y);
}

Rect UvBetween(const Picture& picture, Vec2 lowShare, Vec2 highShare) {
    const Vec2 upperLeft = UvAt(picture, {lowShare.x, highShare.y});
    return {upperLeft, UvAt(picture, {highShare.x, lowShare.y}) - upperLeft};
}

}  // namespace

void OverlayPainter::Begin(const Space& space, Rect clip, Color tint) {
    _space = space;
    _clip = clip;
    _tint = tint;
}

Picture OverlayPainter::Find(const Sprite& sprite, Vec2 size) const {
    Atlas& atlas = Atlas::Get();
    // A texture set directly is used whole and bypasses the atlas.
    if (sprite.texture) return {sprite.texture, {{}, {1, 1}}, Vec2(sprite.texture->width(), sprite.texture->height())};
    if (!sprite) return atlas.white();

    float texelsPerUnit = sprite.slicing.density;
    if (sprite.slicing.border == Vec2(0)) {
        const TexturePtr& source = atlas.Source(sprite.path);
        // An unsliced picture is stretched, so its real size decides. The axis that shrinks least
        // sets the ratio, to spare its detail: 512 by 256 texels on 64 by 64 units give min(8, 4)
        // = 4, and two halvings at a scale of 1.
        texelsPerUnit = std::min(float(source->width()) / size.x, float(source->height()) / size.y);
    }
    // Bilinear filtering is smooth up to two texels a pixel.
    int halvings = 0;
    for (float ratio = texelsPerUnit / Canvas::scaleFactor(); ratio >= 2 && halvings < kMostHalvings; ratio /= 2) {
        ++halvings;
    }
    return atlas.Find(sprite.path, halvings);
}

void OverlayPainter::DrawPart(const Picture& picture, Rect whole, Rect part, Color color) {
    if (!HasArea(part)) return;
    // The part's place within `whole` picks its texture coordinates, so a partial fill crops the
    // picture and does not squeeze it.
    AddQuad(picture.texture, _space.ToScreen(part.min), _space.xAxis * part.size.x, _space.yAxis * part.size.y,
            UvBetween(picture, (part.min - whole.min) / whole.size, (part.max() - whole.min) / whole.size), color);
}

void OverlayPainter::DrawSector(const Picture& picture, Rect whole, float share, Color color) {
    const auto at = [&](Vec2 point) {
        return Corner{_space.ToScreen(whole.min + whole.size * point), UvAt(picture, point)};
    };
    const auto onRim = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Dividing by the larger component pushes the point from the circle out to the rectangle's
        // edge. An eighth of a turn gives (0.71, 0.71), which becomes (1, 1), the upper right
        // corner.
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of an eighth put a point on every corner passed, so no triangle cuts one off. A share
    // of 0.3 takes three: to 0.125, 0.25 and 0.3.
    constexpr float kEighth = 0.125f;
    for (float from = 0; from < share; from += kEighth) {
        AddFan(picture.texture, {at(Vec2(0.5f)), onRim(from), onRim(std::min(from + kEighth, share))}, color);
    }
}

void OverlayPainter::DrawSliced(const Picture& picture, const Sprite::Slicing& slicing, Rect rect, Color color) {
    if (!HasArea(rect)) return;
    // In a rectangle too small for them the corners shrink, and keep their shape.
    const Vec2 room = rect.size / glm::max(2.f * (slicing.border - slicing.margin), Vec2(1));
    // A border of 20 with a margin of 4 needs 2 * 16 = 32 units. A width of 16 halves both, and
    // the cuts fall at -2, 8, 8 and 18, so the middle column vanishes.
    const float shrink = std::min({room.x, room.y, 1.f});
    const float margin = slicing.margin * shrink;
    const Vec2 border = slicing.border * shrink, low = rect.min - margin, high = rect.max() + margin;
    // Taken from the unshrunk border, so a shrunken corner still shows its whole picture.
    const Vec2 borderShare = slicing.border * slicing.density / picture.size;
    const Vec2 cuts[] = {low, low + border, high - border, high};
    const Vec2 shares[] = {Vec2(0), borderShare, 1.f - borderShare, Vec2(1)};

    const auto at = [&](int column, int row) {
        const Vec2 pixel = _space.ToScreen({cuts[column].x, cuts[row].y});
        // Neighbouring pieces compute their common corners alike, so rounding opens no gaps
        // between them.
        return Corner{_space.isUpright() ? glm::round(pixel) : pixel, UvAt(picture, {shares[column].x, shares[row].y})};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddFan(picture.texture,
                   {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)}, color);
        }
    }
}

void OverlayPainter::DrawGlyph(Font font, char32_t character, float size, float thickness, Vec2 pen, Color color) {
    // Glyphs are made for the canvas's scale, and lie on whole pixels unless their widget is scaled or turned.
    const float scale = Canvas::scaleFactor();
    const Vec2 across = _space.xAxis / scale, up = _space.yAxis / scale;
    Vec2 origin = _space.ToScreen(pen);
    int phase = 0;
    // Holds when a canvas unit is neither scaled nor turned; otherwise the glyph keeps its exact
    // place and phase 0.
    if (across == Vec2(1, 0) && up == Vec2(0, 1)) {
        constexpr float kLargestPhased = 40;  // Above this a third of a pixel does not show.
        const bool phased = character < 0x80 && size * scale < kLargestPhased;
        const float x = phased ? std::floor(origin.x) : std::round(origin.x);
        // The floor leaves a fraction below 1, so the phase stays from 0 to 2: a pen at 10.7 gives
        // pixel 10 and phase 2.
        if (phased) phase = int((origin.x - x) * Atlas::kPhases);
        origin = {x, std::round(origin.y)};
    }

    Atlas& atlas = Atlas::Get();
    // Rounding to quarter pixels lets nearly equal sizes share a glyph: 12.1 units at a scale of
    // 1.5 are 18.15 pixels, or 73 quarters.
    const auto quarters = [scale](float units) { return int(std::round(units * scale * 4)); };
    const auto& [uv, box] = atlas.Find({font, character, quarters(size), quarters(thickness), phase});
    AddQuad(atlas.texture(), origin + across * box.min.x + up * box.min.y, across * box.size.x, up * box.size.y, uv,
            color);
}

void OverlayPainter::AddQuad(const TexturePtr& texture, Vec2 origin, Vec2 across, Vec2 up, Rect uv, Color color) {
    AddFan(texture,
           {{origin, {uv.min.x, uv.max().y}},
            {origin + across, uv.max()},
            {origin + across + up, {uv.max().x, uv.min.y}},
            {origin + up, uv.min}},
           color);
}

void OverlayPainter::AddFan(const TexturePtr& texture, std::initializer_list<Corner> corners, Color color) {
    color = color * _tint;
    // Invisible shapes leave before the batch check, so they cannot split a batch.
    if (color.a <= 0) return;

    auto& [vertices, indices, batches] = _overlay;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != _clip) {
        batches.push_back({texture, _clip, std::uint32_t(indices.size())});
    }
    const auto first = std::uint32_t(vertices.size());
    // Adding a half makes the cut to bytes round to the nearest: 0.5 becomes 128.
    const glm::u8vec4 bytes(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
    for (const Corner& corner : corners) vertices.push_back({corner.pixel, corner.uv, bytes});
    // Every triangle shares the first corner, so the corners must go round a convex shape in
    // order. Four of them from vertex 10 give 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        indices.insert(indices.end(), {first, last - 1, last});
        batches.back().indexCount += 3;
    }
}

}  // namespace Kestrune
