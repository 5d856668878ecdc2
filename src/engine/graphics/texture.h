#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Rows of red, green, blue and straight alpha, from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture that materials and widgets share.
class Texture {
public:
    /// By resource path: "ui/kit" is `assets/textures/ui/kit.png`. None when there is no such file.
    static TexturePtr Load(std::string_view path);
    static TexturePtr FromPixels(Pixels pixels);

    int width() const;
    int height() const;
    /// For changing the picture, as a glyph atlas does; the next draw shows the change.
    Pixels& Edit();
};

}  // namespace Kestrune
