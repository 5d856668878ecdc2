/*
 * Builds the options screen over the title view and connects it to a UIOptionsManager. Each row of
 * choices is laid out from a list that pairs a button field of the manager with a name and a text
 * key, so making a button also fills the field. No click listeners are attached here; the manager
 * receives the buttons, the two sprites for their states and the texts.
 */
#include "scenes/kit/kit.h"
#include "scenes/startup/startup_scenes.h"
#include "world_ui/display/ui_options_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

struct Choice {
    // Refers to the manager's own field, so an assignment through it lands there. It works on a
    // const Choice too, since const does not reach through a reference.
    Ref<Button>& button;
    const char* name;
    const char* key;
};

// Rows are 116 apart: row 3 has its heading at 366 and its buttons from 408 to 472, just above the
// note, which starts at 484 in the panel of 568.
void AddChoices(Image& panel, int row, const char* titleKey, std::initializer_list<Choice> choices) {
    const float top = 18 + float(row) * 116;
    AddLabel(panel, "txtGroup", titleKey, TopLeft(32, top, 520, 40), kStrong.Left());
    for (int column = 0; const Choice& choice : choices) {
        choice.button =
            AddButton(panel, choice.name, choice.key, TopLeft(28, top + 42, 176, 64).Beside(column++), Tone::cream);
    }
}

}  // namespace

void BuildOptionsScene() {
    BuildTitleView();
    const ScreenFrame screen = AddScreen("startup.options", "btnQuit");
    auto& options = screen.canvas.object().Add<UIOptionsManager>();
    options.btnQuit = screen.back;
    // Cream is also the tone that AddChoices gives a new button, so each choice looks off at
    // first.
    options.spiteButtonOff = ButtonSprite(Tone::cream);
    options.spiteButtonOn = ButtonSprite(Tone::gold);

    Image& panel = AddPanel(screen.canvas, "panelOptions", Left(kMargin, -40, 608, 568));
    AddChoices(panel, 0, "startup.textSize",
               {{options.btnFontSmall, "btnFontSmall", "startup.small"},
                {options.btnFontMedium, "btnFontMedium", "startup.medium"},
                {options.btnFontBig, "btnFontBig", "startup.big"}});
    AddChoices(panel, 1, "startup.detail",
               {{options.btnGraphicLow, "btnGraphicLow", "startup.low"},
                {options.btnGraphicMedium, "btnGraphicMedium", "startup.medium"},
                {options.btnGraphicHigh, "btnGraphicHigh", "startup.high"}});
    AddChoices(panel, 2, "startup.frameRate",
               {{options.btnFpsLow, "btnFpsLow", "startup.low"},
                {options.btnFpsMedium, "btnFpsMedium", "startup.medium"},
                {options.btnFpsHigh, "btnFpsHigh", "startup.high"}});
    AddChoices(panel, 3, "startup.frameCounter",
               {{options.btnFPSOff, "btnFPSOff", "startup.off"}, {options.btnFPSOn, "btnFPSOn", "startup.on"}});
    AddLabel(panel, "txtNote", "startup.optionsNote", BottomBand(48, 36, 32), kSmall.Left());
    options.textInfo = AddLabel(panel, "textInfo", "", BottomBand(14, 30, 32), kSmall.Right());
}

}  // namespace Kestrune
