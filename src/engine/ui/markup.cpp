/*
 * Turns text with colour tags into a flat list of characters, each with the colour in force. Open
 * tags are kept on a stack, so closing an inner one brings back the outer colour. Whatever is not
 * a valid tag is passed on as ordinary characters.
 */
#include "engine/ui/markup.h"

#include <charconv>

#include "engine/core/strings.h"

namespace Kestrune::Markup {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

std::optional<Color> ColorOf(std::string_view name) {
    // Deep shades, since they are read on cream; white and yellow are for dark ground.
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xb3281c},    {"green", 0x256c3a},
        {"blue", 0x1c55b8},  {"yellow", 0xffe14a}, {"orange", 0xa84d00}, {"grey", 0x666666}};
    for (const auto& [known, rgb] : kNamed) {
        if (name == known) return Color::Hex(rgb);
    }

    // A "#" with six digits for the colour, or eight with the opacity last.
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return {};
    std::uint32_t value = 0;
    const char* end = name.data() + name.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12g456" is refused.
    if (std::from_chars(name.data() + 1, end, value, 16).ptr != end) return {};
    // "#1c55b880" gives the colour 1c55b8 and an opacity of 128 / 255, about a half.
    return name.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

}  // namespace

std::vector<Character> Parse(std::string_view text, bool rich) {
    const std::u32string decoded = Strings::Decode(text);
    std::vector<Character> characters;
    // The bottom entry stands for the text's own colour. A closing tag pops only above it, so
    // `back()` always has an element, and a surplus closing tag is shown as text.
    std::vector<std::optional<Color>> colors{std::nullopt};

    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (rich && colors.size() > 1 && rest.starts_with(kClose)) {
            colors.pop_back();
            rest.remove_prefix(kClose.size());
            continue;
        }
        // Without a ">" or a known colour the "<" falls through and is shown, and the scan goes on
        // one character later.
        if (const auto end = rich && rest.starts_with(kOpen) ? rest.find('>') : rest.npos; end != rest.npos) {
            if (const auto color = ColorOf(Strings::Encode(rest.substr(kOpen.size(), end - kOpen.size())))) {
                colors.push_back(color);
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        // An escape after "<" has already kept the tag from matching, so it can be dropped here.
        if (rest[0] != kEscape && rest[0] != '\r') {
            characters.push_back({rest[0] == '\t' ? U' ' : rest[0], colors.back()});
        }
        rest.remove_prefix(1);
    }
    return characters;
}

}  // namespace Kestrune::Markup
