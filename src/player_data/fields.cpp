/*
 * Splits comma-separated text once, then converts fields on request. Date and Int go through Text,
 * which checks the index, and ParseInt, so a missing or malformed field throws FormatError.
 */
#include "player_data/fields.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace Kestrune {

int ParseInt(std::string_view text) {
    constexpr int kLongestQuote = 40;
    if (const std::optional<int> number = Strings::ToInt(text)) return *number;
    throw FormatError(fmt::format("\"{}\" is not a whole number", Strings::Left(text, kLongestQuote)));
}

Fields::Fields(std::string_view text) : _fields(Strings::Split(text, ',')) {}

const std::string& Fields::Text(int index) const {
    if (index < 0 || index >= count()) throw FormatError(fmt::format("the text has only {} fields", count()));
    return _fields[std::size_t(index)];
}

DateTime Fields::Date(int first) const {
    const int year = Int(first);
    // Months are stored from 0: 0 becomes January, 11 December, and anything larger is also held
    // at December.
    const int month = std::min(Int(first + 1), 11) + 1;
    const DateTime date{year, month, Int(first + 2), Int(first + 3), Int(first + 4), Int(first + 5)};
    return year > 0 ? date : DateTime();
}

}  // namespace Kestrune
