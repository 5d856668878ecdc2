/*
 * Tests the component that holds text size, detail level and frame rate target and adapts texts to
 * them. Its values come from the stored preferences or, where there are none, from the screen and
 * the processor count. The tests set those globals or preferences first and then add a new
 * component, so that it starts from them.
 */
#include "engine/core/device.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "support/testing.h"
#include "world_ui/display/ui_text_adapter.h"

namespace Kestrune {
namespace {

UITextAdapter& NewSettings() {
    return Object::Create("settings").Add<UITextAdapter>();
}

TEST(UITextAdapter, DefaultsFollowScreenAndProcessorAndAreNotStored) {
    struct Case {
        int width;
        float dpi;
        int processors, textSize, detail;
    };
    // Text size goes by width over dpi: 2400 / 400 = 6 inches gives 2, 5.5 gives 3, 10 gives 2 and
    // 11 gives 1. A dpi of 0 cannot be divided by and yields 2. The last three cases differ in
    // processors alone, and detail falls from 3 to 2 to 1.
    for (auto [width, dpi, processors, textSize, detail] : {Case{2400, 400, 8, 2, 2},
                                                            {2200, 400, 8, 3, 2},
                                                            {1600, 400, 8, 3, 1},
                                                            {2000, 200, 8, 2, 2},
                                                            {2200, 200, 8, 1, 2},
                                                            {1280, 0, 8, 2, 2},
                                                            {1400, 100, 8, 1, 3},
                                                            {1400, 100, 6, 1, 2},
                                                            {1400, 100, 2, 1, 1}}) {
        // Assigns all three globals at once through the tied references, before the component that
        // reads them is made.
        std::tie(Screen::width, Screen::dpi, Device::processorCount) = std::tie(width, dpi, processors);
        UITextAdapter& settings = NewSettings();
        EXPECT_EQ(std::tuple(settings.fontSizeConfig(), settings.detailLevel(), settings.fpsTarget()),
                  std::tuple(textSize, detail, detail))
            << width << " pixels at " << dpi;
    }
    // Reading a default must not store it, or it would later pass for the user's choice.
    EXPECT_TRUE(Prefs::all().empty());
}

TEST(UITextAdapter, RulesChainAndMayBeKeptToMarkedTexts) {
    UITextAdapter& settings = NewSettings();
    settings.anyCanvas = false;
    settings.listPlatafromConfigs = {
        {EPlataform::desktop, {{.fontSize = 20, .newFontSize = 22}, {.fontSize = 22, .newFontSize = 24}}}};
    settings.SetFontSizeConfig(2);
    Text& marked = Object::Create("marked").Add<Text>();
    Text& unmarked = Object::Create("unmarked").Add<Text>();
    marked.fontSize = unmarked.fontSize = 20;
    // With anyCanvas off, this component is what lets a text be adapted. The unmarked one keeps
    // its 20.
    marked.object().Add<UITextAdapterContainer>();
    settings.Check();
    Testing::RunFrames(1);
    EXPECT_EQ(std::pair(marked.fontSize, unmarked.fontSize), std::pair(24, 20));
}

TEST(UITextAdapter, LimitsWhatItWritesButNotWhatItReads) {
    Prefs::SetInt("op_detail", 7);
    Prefs::SetInt("op_fontconfig", 0);
    UITextAdapter& settings = NewSettings();
    // A stored 7 comes back as it is, so whatever uses the level must cope with values above 3, as
    // the shadow distance does. A stored 0 for the text size reads as 2 instead.
    EXPECT_EQ(settings.detailLevel(), 7);
    EXPECT_EQ(settings.GeShadowDistance(), 120);
    EXPECT_EQ(settings.fontSizeConfig(), 2);

    settings.SetFontSizeConfig(4);
    settings.SetDetailLevel(0);
    settings.SetFpsTarget(4);
    // Values out of range are not moved to the nearest limit: 4 is stored as 2 and 0 as 3.
    EXPECT_EQ(std::tuple(Prefs::GetInt("op_fontconfig"), Prefs::GetInt("op_detail"), Prefs::GetInt("op_fpstarget")),
              std::tuple(2, 3, 2));
}

}  // namespace
}  // namespace Kestrune
