/*
 * Reads and writes UTF-8 by hand. `Decode`, `Length`, `Trim` and `Left` all go through `Take`,
 * which consumes at least one byte per call, so their loops end on broken text too. The other
 * functions work on the bytes as they are.
 */
#include "engine/core/strings.h"

#include <bit>
#include <charconv>

namespace Kestrune::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer character.
    // Exactly one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Drops the length marks: for three bytes the mask is 0x0F, which leaves four bits.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read next, so a cut-off character does
        // not swallow the letter behind it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length. A character spelled with more bytes than it needs is refused: C0 80 would
    // give 0, which is below 0x80.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC needs two following bytes and becomes E2 82 AC: the top four bits go into the
        // lead, then six into each byte.
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
        text += char(kLeadMarks[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

int Length(std::string_view text) {
    return int(Decode(text).size());
}

std::string Left(std::string_view text, int count) {
    std::string_view rest = text;
    // `Take` serves only to move `rest` on. The result is cut from the original bytes, so broken
    // ones are kept; a negative count gives an empty string.
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

bool IsSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Goes through characters because some spaces take several bytes. Broken bytes come back as
// U+FFFD.
std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Bytes of longer characters are all 0x80 or above, so none is mistaken for a letter.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without moving on, so it leaves the text unchanged. What
    // was put in is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        fields.emplace_back(text.substr(0, at));
    }
    fields.emplace_back(text);
    return fields;
}

std::optional<int> ToInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow and empty text set `error`; the check of `end` refuses leftovers such as the "a" in
    // "12a".
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace Kestrune::Strings
