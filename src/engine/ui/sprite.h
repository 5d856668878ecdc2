#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

namespace Kestrune {

class Texture;

/// A picture for an image: a value, which may be empty. The file is read when it is first drawn.
struct Sprite {
    /// How a picture stretches, in canvas units. Without a border it stretches as a whole.
    struct Slicing {
        Vec2 border;        ///< The columns at the sides and the rows at the top and bottom that keep their size.
        float margin = 0;   ///< How far the picture reaches beyond the widget's rectangle, as a shadow does.
        float density = 2;  ///< Texels to a unit.

        bool operator==(const Slicing&) const = default;
    };

    std::string path;  ///< A texture's resource path, such as "ui/icons/coin".
    Slicing slicing;
    std::shared_ptr<Texture> texture;  ///< In place of `path`, for a picture made while the game runs.

    /// Throws `AssetError` when there is no such texture.
    static Sprite Load(std::string path);
    static Sprite Load(std::string path, Slicing slicing);

    explicit operator bool() const { return texture || !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Kestrune
