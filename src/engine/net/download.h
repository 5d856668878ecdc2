#pragma once

#include <functional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/net/http.h"

namespace Kestrune::Http {

/// Fetches a PNG or JPEG of at most 4 MB and 2048 pixels a side. `done` gets the picture, or none and the reason.
void GetTexture(HttpRequest request, std::function<void(TexturePtr texture, const std::string& error)> done);

/// The host of an https address, in lower case. Empty for any other text, and for an address with a user, a port or
/// characters that a browser might read differently.
std::string HostOfHttps(std::string_view url);

}  // namespace Kestrune::Http
