/*
 * Keeps one language for the whole game and a list of placed texts for each manager. A change sets
 * the shared idioma, then each manager compares it with its own lastIdioma and rewrites its texts
 * if they differ.
 */
#include "player_data/messages/translator_manager.h"

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/sound/fsounds.h"

namespace Kestrune {
namespace {

constexpr const char* kLanguageKey = "q4lastidioma";

}  // namespace

void TranslatorManager::LoadLanguage() {
    if (Prefs::HasKey(kLanguageKey)) idioma = EIdioma(Prefs::GetInt(kLanguageKey));
}

void TranslatorManager::Start() {
    LoadLanguage();
    DoTranslate();
}

void TranslatorManager::Change_Click(EIdioma aIdioma) {
    idioma = aIdioma;
    FSounds::instance().PlaySound(ESoundType::click);
    // Inactive managers are included, so that hidden canvases are already translated when they
    // appear.
    for (auto* manager : Scene::FindAll<TranslatorManager>(Inactive::include)) manager->DoTranslate();
}

void TranslatorManager::DoTranslate() {
    if (!textItems || lastIdioma == idioma) return;
    lastIdioma = idioma;

    for (TextItem& item : *textItems) {
        if (!item.textUI) continue;
        if (idioma == EIdioma::orignal) {
            item.textUI->text = item.original;
            if (item.fontOriginal) item.textUI->font = *item.fontOriginal;
        } else if (idioma == EIdioma::chines) {
            item.textUI->text = item.chines;
            if (fontChines) {
                // The current font must be kept before it is replaced, or switching back could not
                // restore it.
                item.fontOriginal = item.textUI->font;
                item.textUI->font = *fontChines;
            }
        }
    }
    Prefs::SetInt(kLanguageKey, int(lastIdioma));
    Prefs::Save();
}

}  // namespace Kestrune
