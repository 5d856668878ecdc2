/*
 * Converts between JSON text and the engine's own value, by way of an ordered document that keeps
 * members in sequence. Parsing and loading build the value recursively, and dumping does the
 * reverse. Readers do not fail on a wrong type: they return the fallback, an empty list or a
 * shared null, so lookups can be chained through absent keys.
 */
#include "engine/core/json.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace Kestrune {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepest = 64;
const Json kNull;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    // Whole numbers become doubles as well, which hold integers exactly up to 2^53.
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (!document.is_object()) return {};
    Json::Members members;
    for (const auto& [key, value] : document.items()) members.emplace_back(key, FromDocument(value));
    return members;
}

Document ToDocument(const Json& json) {
    if (json.isBool()) return json.AsBool();
    // A number equal to its int form is written without a fraction: 3.0 as 3. Both 2.5 and
    // 3000000000 differ from theirs and stay doubles.
    if (json.isNumber()) return json.AsDouble() == json.AsInt() ? Document(json.AsInt()) : Document(json.AsDouble());
    if (json.isString()) return json.AsString();
    // At most one of the loops below has anything to do, as the list of the other kind is empty. A
    // null runs neither.
    Document document = json.isArray() ? Document::array() : json.isObject() ? Document::object() : Document();
    for (const Json& item : json.items()) document.push_back(ToDocument(item));
    for (const auto& [key, value] : json.members()) document[key] = ToDocument(value);
    return document;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false merely discards the part concerned, so the flag is kept to reject the whole
    // text. The limit also bounds the recursion in `FromDocument`.
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        return !(tooDeep |= depth > kDeepest);
    };
    const Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

Json Json::Load(std::string_view assetPath) {
    std::optional<Json> json = Parse(Assets::Read(assetPath));
    if (!json) throw AssetError(assetPath, "is not valid JSON");
    return std::move(*json);
}

std::string Json::Dump() const {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
    return isBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    const double value = AsDouble(fallback);
    // The range is tested first because casting a double that does not fit is undefined. So 2.9
    // gives 2, while 3000000000 and NaN give the fallback.
    return value >= INT_MIN && value <= INT_MAX ? int(value) : fallback;
}

double Json::AsDouble(double fallback) const {
    return isNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::items() const {
    static const Array kNone;
    return isArray() ? std::get<Array>(_value) : kNone;
}

const Json::Members& Json::members() const {
    static const Members kNone;
    return isObject() ? std::get<Members>(_value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) return value;
    }
    return kNull;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // Any other kind of value is discarded and becomes an object. A known key keeps its position
    // and gets the new value; a new key goes to the end.
    if (!isObject()) _value = Members{};
    Members& all = std::get<Members>(_value);
    const auto found = std::ranges::find(all, key, &Members::value_type::first);
    if (found == all.end()) {
        all.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

}  // namespace Kestrune
