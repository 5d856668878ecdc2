#include "engine/net/download.h"

#include <algorithm>

#include <stb/stb_image.h>

#include "engine/core/strings.h"

namespace Kestrune::Http {
namespace {

constexpr std::size_t kMaxImageBytes = 4 << 20;
constexpr int kMaxImageSide = 2048;

TexturePtr Decode(const std::string& file) {
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xff\xd8")) return nullptr;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = int(file.size());
    int width = 0, height = 0, channels = 0;
    // The header alone first: a small file can unpack into a huge picture.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return nullptr;
    if (std::max(width, height) > kMaxImageSide) return nullptr;

    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!rgba) return nullptr;
    return Texture::FromPixels({width, height, {rgba.get(), rgba.get() + width * height * STBI_rgb_alpha}});
}

}  // namespace

void GetTexture(HttpRequest request, std::function<void(TexturePtr, const std::string&)> done) {
    request.maxBytes = kMaxImageBytes;
    Send(request, [done = std::move(done)](const HttpResponse& response) {
        if (!response.ok()) return done(nullptr, response.error);
        const TexturePtr texture = Decode(response.body);
        done(texture, texture ? "" : "The image is too large or cannot be read");
    });
}

std::string HostOfHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    const std::string lower = Strings::Lower(url);
    const auto isOdd = [](unsigned char c) { return c <= ' ' || c == '\\' || c == 0x7f; };
    if (!lower.starts_with(kScheme) || std::ranges::any_of(lower, isOdd)) return "";
    const std::size_t end = lower.find_first_of("/?#", kScheme.size());
    const std::string host = lower.substr(0, end).substr(kScheme.size());
    return host.find_first_of("@:%") == host.npos ? host : "";
}

}  // namespace Kestrune::Http
