/*
 * Tests the strip on which a horse is picked, page by page, with seven horses in three visible
 * slots. A new picker is built for each frame rate, and its buttons are pressed by raising their
 * events. What the player would see is read back from the slots as short lists of names.
 */
#include "scenes/overlays/horse_picker.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/pickers/wui_pick_horse.h"

namespace Kestrune::Testing {
namespace {

using testing::ElementsAre;

/// The names in the visible slots, with a star on the highlighted one.
std::vector<std::string> Page(const WUI_PickHorse& picker) {
    std::vector<std::string> names;
    for (int i = 0; i < picker.numVisibleSlots; ++i) {
        Object& slot = picker.horsePanels[i]->object();
        const bool marked = WUI_Util::GetColorChildImage(&slot, "BGPanel") == picker.selectedPanelColor;
        if (slot.activeSelf()) names.push_back(slot.Find("Name")->Get<Text>()->text + (marked ? "*" : ""));
    }
    return names;
}

TEST(HorsePicker, PagesAtAnyFrameRateAndTheHighlightStaysWithItsHorse) {
    for (int i = 0; i < 7; ++i) {
        const auto horse = std::make_shared<Horse>(*DefaultHorses::instance().horsesG2[i]);
        horse->name = std::to_string(i);
        ProfileData::instance().AddHorse(horse);
    }
    // At 4 frames a second one step covers a quarter of a second, so a scroll that adds up steps
    // without stopping at its target would overshoot.
    for (int fps : {60, 12, 4}) {
        SCOPED_TRACE(fps);
        Ref<WUI_PickHorse> picker;
        Scene::Build([&] { picker = AddHorsePicker(); });
        HorsePtr picked;
        picker->onPickHorse.Add([&](HorsePtr horse) { picked = horse; });
        // If the second click counted, one press would go from "0" past "3" straight to "6". The
        // five seconds let the strip come to rest before anything is read.
        const auto press = [&](Button& button) {
            button.onClick.Raise();
            button.onClick.Raise();  // Ignored while the strip scrolls.
            RunSeconds(5, fps);
        };
        WUI_PickHorse::Show(picker);
        RunSeconds(3, fps);
        // Taken after the opening has finished, as the place to which the first slot must return.
        const Vec2 firstPlace = picker->horsePanels[0]->anchoredPosition;
        press(*picker->BtnConfirm);
        // Nothing has been selected yet, so confirming must not report a horse.
        EXPECT_FALSE(picked);
        EXPECT_FALSE(picker->btnPrior->object().activeSelf());

        picker->SelectPanel(*picker->horsePanels[0]);
        press(*picker->btnNext);
        // The first slot was selected, but it now shows horse 3 and carries no star: the highlight
        // goes with the horse, not with the slot.
        EXPECT_THAT(Page(*picker), ElementsAre("3", "4", "5"));
        press(*picker->btnNext);
        EXPECT_THAT(Page(*picker), ElementsAre("6"));
        EXPECT_FALSE(picker->btnNext->object().activeSelf());
        press(*picker->btnPrior);
        press(*picker->btnPrior);
        EXPECT_THAT(Page(*picker), ElementsAre("0*", "1", "2"));
        // Four scrolls there and back must not leave the slots displaced, even with coarse steps.
        EXPECT_NEAR(picker->horsePanels[0]->anchoredPosition.x, firstPlace.x, 0.01);
        press(*picker->BtnConfirm);
        EXPECT_EQ(picked, ProfileData::instance().horses[0]);
    }
}

}  // namespace
}  // namespace Kestrune::Testing
