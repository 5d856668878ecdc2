#pragma once

#include <memory>

#include "engine/net/http.h"

namespace Kestrune {

/// HTTP on libcurl's multi interface, with certificates verified.
std::unique_ptr<HttpDevice> MakeCurlHttpDevice();

}  // namespace Kestrune
