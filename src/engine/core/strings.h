#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere, and numbers read the same in every locale.
namespace Kestrune::Strings {

/// A byte that belongs to no character reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters.
int Length(std::string_view text);
/// The first `count` characters.
std::string Left(std::string_view text, int count);

bool IsSpace(char32_t character);
std::string Trim(std::string_view text);
/// Changes the letters A to Z only.
std::string Lower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty fields: n separators give n + 1 fields.
std::vector<std::string> Split(std::string_view text, char separator);

/// A whole decimal number that fits 32 bits, with an optional sign and spaces around it.
std::optional<int> ToInt(std::string_view text);

}  // namespace Kestrune::Strings
