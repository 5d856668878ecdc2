/*
 * Checks how a language choice reaches the labels, the fonts and the preferences, and that the
 * text files can be shown in both languages. A label is tied to a key; TranslatorManager looks the
 * key up through SceneTexts and rewrites the label when the language changes or the scene opens.
 * One frame must run first so that the managers have started.
 */
#include "player_data/messages/translator_manager.h"

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text_layout.h"
#include "player_data/messages/scene_texts.h"
#include "scenes/kit/kit.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Kit;
using enum TranslatorManager::EIdioma;

constexpr const char* kSaved = "q4lastidioma";

// Each call makes its own canvas, so two labels stand on two separate canvases, of which one can
// be hidden.
Text& AddBackLabel() {
    return AddLabel(AddCanvas(), "text", "common.back", Fill());
}

TranslatorManager& TranslatorOf(const Text& text) {
    return *text.object().GetInParent<TranslatorManager>();
}

TEST(TranslatorManager, SwitchesEveryCanvasAndSavesOnlyAChange) {
    Text& text = AddBackLabel();
    Text& hidden = AddBackLabel();
    hidden.object().root().SetActive(false);
    TranslatorManager& translator = TranslatorOf(text);
    translator.fontChines = Font::bold;
    Testing::RunFrames(1);
    translator.Change_Click(orignal);
    // The original language was already in use, so choosing it again writes nothing.
    EXPECT_FALSE(Prefs::HasKey(kSaved));

    translator.Change_Click(chines);
    EXPECT_EQ(text.text + hidden.text, "返回返回");
    EXPECT_EQ(text.font, Font::bold);
    EXPECT_EQ(Prefs::GetInt(kSaved), 2);

    translator.Change_Click(orignal);
    EXPECT_EQ(text.text, "Back");
    EXPECT_EQ(text.font, Font::regular);
    EXPECT_EQ(Prefs::GetInt(kSaved), 1);
}

TEST(TranslatorManager, ASceneOpensInTheSavedLanguageAndKeepsWhatTheGameWrote) {
    Prefs::SetInt(kSaved, 2);
    Text& placed = AddBackLabel();
    Text& rewritten = AddBackLabel();
    // Changed before the first frame, when the saved language is applied: a label that no longer
    // holds its scene text must be left alone.
    rewritten.text = "Ada";
    Testing::RunFrames(1);
    EXPECT_EQ(placed.text, "返回");
    EXPECT_EQ(rewritten.text, "Ada");
}

TEST(TranslatorManager, WithoutAListTheChoiceIsNotSaved) {
    // This object has no labels around it. The language still switches for SceneTexts, but the
    // preference is not written.
    Object::Create("translator").Add<TranslatorManager>().Change_Click(chines);
    EXPECT_EQ(SceneTexts::Get("common.back"), "返回");
    EXPECT_FALSE(Prefs::HasKey(kSaved));
}

TEST(SceneTexts, AnUnknownKeyIsAnError) {
    Testing::ExpectError("nowhere.nothing");
    EXPECT_EQ(SceneTexts::Get("nowhere.nothing"), "nowhere.nothing");
}

TEST(SceneTexts, EveryTextHasBothLanguagesAndTheFontsHaveItsCharacters) {
    const auto files = Assets::List("data/texts");
    // With no files the loops below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const Json area = Json::Load(file);
        for (const auto& [key, versions] : area.members()) {
            EXPECT_EQ(versions.items().size(), 2u) << file << " " << key;
            for (const Json& version : versions.items()) {
                const TextLayout layout({version.AsString(), Font::regular, 20, 20, true, true, {}});
                // An empty text has no missing glyphs either, so the count of characters is
                // checked as well.
                EXPECT_FALSE(layout.characters.empty()) << file << " " << key;
                EXPECT_EQ(layout.missingGlyphs, 0) << file << " " << key;
            }
        }
    }
}

}  // namespace
}  // namespace Kestrune
