#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kestrune {

/// A JSON value whose objects keep the order of their members. Reading never throws: what is absent or of another
/// kind reads as null, as empty or as the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(double(value)) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Members members) : _value(std::move(members)) {}

    /// Nothing when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// Reads a file below `assets/`, such as "data/levels.json". Throws `AssetError`.
    static Json Load(std::string_view assetPath);

    /// On one line.
    std::string Dump() const;

    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isString() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Array>(_value); }
    bool isObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const { return float(AsDouble(fallback)); }
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    const Array& items() const;
    const Members& members() const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member; a value that is no object becomes one.
    Json& Set(std::string_view key, Json value);

private:
    std::variant<std::monostate, bool, double, std::string, Array, Members> _value;
};

}  // namespace Kestrune
