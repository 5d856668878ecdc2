#pragma once

#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Kestrune {

enum class Shading {
    lit,
    unlit,  ///< Its own colour, whatever the light.
    /// Grass of the vertex colour. The main texture is a map: red lays earth bare, green makes that sand and blue
    /// cobbles, and alpha shades it all about a neutral half. `detailTexture` has the three patterns, in that order.
    ground,
    /// Lit cards that each show one cell of a sheet of 8 by 4, and stir in the wind. A card in the model's x-y plane
    /// whose vertex alpha is below 1 turns to face the view; that alpha is its half width as a share of 32 units.
    foliage,
    water,  ///< Ripples that mirror the sky over `color`; vertex alpha fades a blended one at the shore.
    sky,    ///< The camera's own backdrop.
};

enum class Alpha {
    opaque,
    cutout,  ///< Leaves out what is mostly clear, in its shadow too.
    blend,   ///< Drawn last, far to near, and casts no shadow.
};

/// How a surface looks. It is a value: each renderer has its own, and changes it without touching others.
struct Material {
    TexturePtr mainTexture;  ///< It repeats. None is white.
    Vec2 mainTextureOffset;  ///< In whole textures, with y up.
    Color color;             ///< Multiplies the texture.
    Shading shading = Shading::lit;
    Alpha alpha = Alpha::opaque;
    float sheen = 0;  ///< 0 is matt, 1 the gloss of a groomed coat.
    bool doubleSided = false;
    TexturePtr detailTexture;   ///< Laid flat over the world; mid-grey changes nothing.
    float detailTiling = 0.1f;  ///< Repeats in one unit.

    /// "_MainColor" and "_Color" both name `color`; other names are passed over.
    void SetColor(std::string_view property, Color value) {
        if (property == "_MainColor" || property == "_Color") color = value;
    }
    /// "_MainTex" names the main texture.
    void SetTextureOffset(std::string_view property, Vec2 offset) {
        if (property == "_MainTex") mainTextureOffset = offset;
    }

    bool operator==(const Material&) const = default;
};

}  // namespace Kestrune
