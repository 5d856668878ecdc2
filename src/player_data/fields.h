#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace Kestrune {

/// A stored or exchanged text does not have the form it should.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a 32-bit whole number. Throws `FormatError`.
int ParseInt(std::string_view text);

/// The fields of a comma-separated text. Reading one that is missing or malformed throws `FormatError`.
class Fields {
public:
    explicit Fields(std::string_view text);

    int count() const { return int(_fields.size()); }
    const std::string& Text(int index) const;
    int Int(int index) const { return ParseInt(Text(index)); }
    /// The date string that starts at field `first`, its parts clamped; a year of 0 or less gives the earliest date.
    DateTime Date(int first) const;

private:
    std::vector<std::string> _fields;
};

}  // namespace Kestrune
