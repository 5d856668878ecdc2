#include "player_data/backend/answer.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace Kestrune {

Answer Answer::FromJson(std::string_view text) {
    const Json object = Json::Parse(text).value_or(Json());
    Answer answer;
    for (const auto& [key, value] : object.members()) answer._entries.emplace_back(key, value.AsString());
    return answer;
}

std::string Answer::ToJson() const {
    Json::Members members;
    for (const auto& [key, value] : _entries) members.emplace_back(key, value);
    return Json(std::move(members)).Dump();
}

bool Answer::Has(std::string_view key) const {
    return std::ranges::find(_entries, key, &Entry::key) != _entries.end();
}

std::string Answer::operator[](std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? std::string() : found->value;
}

int Answer::ret() const {
    return Strings::ToInt((*this)["ret"]).value_or(0);
}

}  // namespace Kestrune
