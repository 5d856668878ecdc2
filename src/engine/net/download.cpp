/*
 * Fetches pictures through Send, turning both a failed request and an unreadable image into an
 * empty texture with a reason, and extracts the host from https addresses.
 */
#include "engine/net/download.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace Kestrune::Http {
namespace {

constexpr std::size_t kMaxImageBytes = 4 << 20;

}  // namespace

void GetTexture(HttpRequest request, std::function<void(TexturePtr, const std::string&)> done) {
    // Replaces any limit that the caller has set.
    request.maxBytes = kMaxImageBytes;
    Send(request, [done = std::move(done)](const HttpResponse& response) {
        if (!response.ok()) return done(nullptr, response.error);
        const TexturePtr texture = Texture::FromDownload(response.body);
        done(texture, texture ? "" : "The image is too large or cannot be read");
    });
}

std::string HostOfHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    const std::string lower = Strings::Lower(url);
    const auto isOdd = [](unsigned char c) { return c <= ' ' || c == '\\' || c == 0x7f; };
    if (!lower.starts_with(kScheme) || std::ranges::any_of(lower, isOdd)) return "";
    // The search starts behind the scheme, whose own slashes would otherwise end the host at once.
    // With no delimiter, the rest of the text is the host.
    const std::size_t end = lower.find_first_of("/?#", kScheme.size());
    const std::string host = lower.substr(0, end).substr(kScheme.size());
    return host.find_first_of("@:%") == host.npos ? host : "";
}

}  // namespace Kestrune::Http
