/*
 * Finds two-language scene texts in JSON files, one file for each area, which is the part of the
 * key before the dot. Files are read on first use and kept for the rest of the run.
 */
#include "player_data/messages/scene_texts.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "player_data/messages/translator_manager.h"

namespace Kestrune {

Phrase Phrase::Read(const Json& versions) {
    return {versions[std::size_t{0}].AsString(), versions[1].AsString()};
}

const std::string& Phrase::operator()() const {
    return TranslatorManager::isChinese() ? chinese : english;
}

Phrase SceneTexts::Find(std::string_view key) {
    static std::map<std::string, Json> areas;

    const std::size_t dot = key.find('.');
    // A key without a dot serves as both area and member name, since npos + 1 wraps to 0. A
    // missing file is remembered too, as an empty value, and is not looked for again.
    const auto [area, isNew] = areas.try_emplace(fmt::format("data/texts/{}.json", key.substr(0, dot)));
    if (isNew && Assets::Exists(area->first)) area->second = Json::Load(area->first);

    const Json& versions = area->second[key.substr(dot + 1)];
    if (versions.items().size() == 2) return Phrase::Read(versions);
    Log::Error("There is no text \"{}\" in both languages", key);
    return {std::string(key), std::string(key)};
}

std::string SceneTexts::Get(std::string_view key) {
    return Find(key)();
}

}  // namespace Kestrune
