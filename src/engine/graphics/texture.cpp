/*
 * Holds pictures either encoded, as a file or embedded bytes, or as plain pixels. A set `_asset`
 * marks the encoded kind: its size is read from the header when first asked for, and its pixels
 * are decoded anew by each `Read`. `Edit` turns such a texture into plain pixels for good. Changes
 * raise the revision, by which a user can tell that its copy is old.
 */
#include "engine/graphics/texture.h"

#include <map>
#include <optional>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/assets.h"
#include "engine/core/strings.h"

namespace Kestrune {
namespace {

constexpr int kChannels = 4;
constexpr std::string_view kNoPicture = "is not a readable picture";

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

bool ReadSize(std::string_view bytes, Pixels& size) {
    return stbi_info_from_memory(Data(bytes), int(bytes.size()), &size.width, &size.height, nullptr);
}

// Asks for four channels whatever the file has, so that the size of `rgba` always follows from
// width and height.
std::optional<Pixels> Decode(std::string_view bytes) {
    Pixels pixels;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Data(bytes), int(bytes.size()), &pixels.width, &pixels.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    pixels.rgba.assign(decoded.get(), decoded.get() + std::size_t(pixels.width) * pixels.height * kChannels);
    return pixels;
}

}  // namespace

std::string EncodePng(const Pixels& pixels) {
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 tells stb that the rows are packed without gaps.
    stbi_write_png_to_func(append, &png, pixels.width, pixels.height, kChannels, pixels.rgba.data(), 0);
    return png;
}

TexturePtr Texture::Load(std::string_view path) {
    // Weak, so that the map shares textures in use without keeping them alive. An expired entry is
    // filled again by the next load.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;

    const std::string asset = "textures/" + Strings::Lower(path) + ".png";
    if (!Assets::Exists(asset)) return nullptr;
    TexturePtr texture = loaded[asset].lock();
    if (!texture) {
        texture.reset(new Texture);
        texture->_asset = asset;
        loaded[asset] = texture;
    }
    return texture;
}

TexturePtr Texture::FromPixels(Pixels pixels) {
    TexturePtr texture(new Texture);
    texture->_pixels = std::move(pixels);
    return texture;
}

TexturePtr Texture::FromDownload(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return nullptr;
    Pixels size;
    // The header gives the size before anything is decoded, so a picture 4096 wide is turned away
    // without the memory for its pixels.
    if (!ReadSize(bytes, size) || size.width > kLargestDownload || size.height > kLargestDownload) return nullptr;
    std::optional<Pixels> pixels = Decode(bytes);
    return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

TexturePtr Texture::Embedded(std::string bytes, std::string owner) {
    TexturePtr texture(new Texture);
    texture->_embedded = std::move(bytes);
    // The owner names the asset in errors, and also marks the texture as encoded, so it must not
    // be empty.
    texture->_asset = std::move(owner);
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    // Only the size is set; `rgba` stays empty, and so does what `Read` gives.
    return FromPixels({width, height});
}

int Texture::width() const {
    Measure();
    return _pixels.width;
}

int Texture::height() const {
    Measure();
    return _pixels.height;
}

// The revision rises here, before the caller has written anything, so call this again for each
// later round of changes instead of keeping the reference. If the file is broken, `Read` throws
// before anything has changed. Those who loaded the same path share the edited picture.
Pixels& Texture::Edit() {
    if (!_asset.empty()) {
        _pixels = Read();
        _asset.clear();
    }
    ++_revision;
    return _pixels;
}

Pixels Texture::Read() const {
    if (_asset.empty()) return _pixels;
    std::optional<Pixels> pixels = Decode(Encoded());
    if (!pixels) throw AssetError(_asset, kNoPicture);
    return std::move(*pixels);
}

void Texture::Show(std::shared_ptr<const View> view) {
    _view = std::move(view);
    ++_revision;
}

std::string Texture::Encoded() const {
    return _embedded.empty() ? Assets::Read(_asset) : _embedded;
}

void Texture::Measure() const {
    // A width of 0 means not yet measured. Plain pixels have no asset and are left as they are.
    if (_pixels.width == 0 && !_asset.empty() && !ReadSize(Encoded(), _pixels)) throw AssetError(_asset, kNoPicture);
}

}  // namespace Kestrune
