/*
 * Plays the simulator scene as a user would: picks horses and food, types a number of days,
 * calculates, and reads the report. It then spoils an input and finally drags the text.
 */
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "support/player.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

using testing::HasSubstr;

TEST(SimulatorScene, ReportsOnWhatIsSetUpAndKeepsItsTextsForABadInput) {
    Player player({.game = {.scene = "simulator"}});
    for (const char* button : {"PriorHorse", "NextHorse", "PriorEar", "NextEar", "_toggle_food1", "_toggle_food3"}) {
        player.Tap(button);
    }
    player.Tap("_input_days_nofeed");
    player.Type("1");
    player.Tap("Calcular");
    const std::string report = player.TextOf("text_calc_attr");
    EXPECT_THAT(report, AllOf(HasSubstr("conditionCalc = 78 (-2) 1 days no food"), HasSubstr("(+7) from feed")));
    EXPECT_THAT(player.TextOf("text_calc_jump"), AllOf(HasSubstr("PASSO 8"), HasSubstr("PROPOSTO 2")));
    ExpectTidyScreen();

    player.Tap("_toggle_groom");
    player.Tap("_input_days_nogrom");
    player.Press("backspace");
    player.Tap("Calcular");
    // With the input now unusable, the calculation must leave the earlier report standing,
    // although the grooming toggle has changed as well.
    EXPECT_EQ(player.TextOf("text_calc_attr"), report);

    // Looks the widget up at each call, so it gives the position of that moment.
    const auto height = [] {
        return Player::Widget("text_calc_jump").value().object->Get<RectTransform>()->anchoredPosition.y;
    };
    const float before = height();
    player.Drag({960, 650}, {960, 150});
    // The text must follow the drag of 500, give or take 70.
    EXPECT_NEAR(height() - before, 500, 70);
}

}  // namespace
}  // namespace Kestrune::Testing
