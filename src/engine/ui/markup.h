#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Kestrune::Markup {

/// Follows a "<" that is meant literally, and is never drawn.
inline constexpr char32_t kEscape = U'\u2060';

struct Character {
    char32_t code;
    std::optional<Color> color;  ///< None takes the text's own.
};

/// The characters that `text` shows; all of them, uncoloured, unless `rich`.
std::vector<Character> Parse(std::string_view text, bool rich);

}  // namespace Kestrune::Markup
