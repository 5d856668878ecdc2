#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

class Texture;
struct View;
using TexturePtr = std::shared_ptr<Texture>;

/// Rows of red, green, blue and straight alpha, from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The bytes of a PNG file.
std::string EncodePng(const Pixels& pixels);

/// A picture that materials and widgets share. A file is not decoded until its pixels are wanted.
class Texture {
public:
    /// By resource path: "ui/kit" is `assets/textures/ui/kit.png`. None when there is no such file.
    /// While a texture is in use, loading its path again gives the same one.
    static TexturePtr Load(std::string_view path);
    static TexturePtr FromPixels(Pixels pixels);
    /// A PNG or JPEG from outside. None when it is neither, is damaged, or is larger than `kLargestDownload`.
    static TexturePtr FromDownload(std::string_view bytes);
    /// A PNG that is part of the asset `owner`.
    static TexturePtr Embedded(std::string bytes, std::string owner);
    /// For `Camera::targetTexture`. It is clear until a camera has run with it, and then keeps its last picture.
    static TexturePtr RenderTarget(int width, int height);

    static constexpr int kLargestDownload = 2048;  ///< Pixels each way.

    int width() const;
    int height() const;
    /// For changing the picture, as a glyph atlas does; the next draw shows the change.
    Pixels& Edit();
    /// A copy of the picture; none of a render target. Throws `AssetError` when its file is broken.
    Pixels Read() const;

    // For cameras and the render device.

    /// Rises with every change.
    int revision() const { return _revision; }
    /// What a render target shows.
    const std::shared_ptr<const View>& view() const { return _view; }
    void Show(std::shared_ptr<const View> view);

private:
    Texture() = default;
    std::string Encoded() const;
    void Measure() const;

    std::string _asset;
    std::string _embedded;
    mutable Pixels _pixels;  ///< Of a file, only the size is kept.
    std::shared_ptr<const View> _view;
    int _revision = 0;
};

}  // namespace Kestrune
