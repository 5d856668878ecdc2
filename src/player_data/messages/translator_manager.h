#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace Kestrune {

/// A text placed in a scene, in both languages.
struct TextItem {
    Ref<Text> textUI;
    std::string original;
    std::string chines;
    std::optional<Font> fontOriginal;
};

/// Holds the game's language, and switches the texts placed on its canvas between English and Chinese.
class TranslatorManager : public Component {
public:
    enum class EIdioma { none = 0, orignal = 1, chines = 2 };

    static inline EIdioma idioma = EIdioma::orignal;

    EIdioma lastIdioma = EIdioma::orignal;  ///< The language that `textItems` are shown in.
    std::optional<Font> fontChines;
    std::optional<std::vector<TextItem>> textItems;  ///< Without a list, a change of language is not saved.

    static bool isChinese() { return idioma == EIdioma::chines; }
    /// Takes the saved language, if there is one.
    static void LoadLanguage();

    /// Changes the language, on every canvas.
    void Change_Click(EIdioma aIdioma);
    /// Brings the texts into the current language and saves it.
    void DoTranslate();

    void Start() override;
};

}  // namespace Kestrune
