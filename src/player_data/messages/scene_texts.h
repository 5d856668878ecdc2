#pragma once

#include <string>
#include <string_view>

namespace Kestrune {

class Json;

/// A text in both languages, from the game's data. Calling it gives the one now chosen.
struct Phrase {
    /// From `["English", "中文"]`.
    static Phrase Read(const Json& versions);

    const std::string& operator()() const;

    std::string english;
    std::string chinese;
};

/// The two-language texts of the scenes. The key "common.back" is the member `"back": ["Back", "返回"]` of
/// `assets/data/texts/common.json`. An unknown key is an error, and reads as itself.
namespace SceneTexts {

Phrase Find(std::string_view key);
/// In the current language.
std::string Get(std::string_view key);

}  // namespace SceneTexts
}  // namespace Kestrune
