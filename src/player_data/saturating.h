#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Kestrune {

/// A sum that stops at the ends of 32 bits, for figures that come from a saved file and so may be anything.
constexpr int SaturatingSum(std::int64_t a, std::int64_t b) {
    return int(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

}  // namespace Kestrune
