#include "player_data/messages/scene_texts.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "player_data/messages/translator_manager.h"

namespace Kestrune::SceneTexts {

Phrase Find(std::string_view key) {
    static std::map<std::string, Json> areas;

    const std::size_t dot = key.find('.');
    const auto [area, isNew] = areas.try_emplace(fmt::format("data/texts/{}.json", key.substr(0, dot)));
    if (isNew && Assets::Exists(area->first)) area->second = Json::Load(area->first);

    const Json::Array& versions = area->second[key.substr(dot + 1)].items();
    if (versions.size() == 2) return {versions[0].AsString(), versions[1].AsString()};
    Log::Error("There is no text \"{}\" in both languages", key);
    return {std::string(key), std::string(key)};
}

std::string Get(std::string_view key) {
    const Phrase phrase = Find(key);
    return TranslatorManager::isChinese() ? phrase.chinese : phrase.english;
}

}  // namespace Kestrune::SceneTexts
