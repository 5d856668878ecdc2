/*
 * Buys training facilities and works horses in them by tapping, then checks the bar, the XP and
 * the coins. One journey goes from the farm through refusals, a purchase and a filled bar to the
 * next facility; the other tests start directly in a scene with facilities already owned.
 * WorkHorse supplies the taps and Bar reads the progress from the screen.
 */
#include "engine/core/device.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "stable/facilities/horse_interactive.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

float Bar() {
    // From 0 to 1. A scene with the bar in it must be loaded.
    return Scene::Find("imgBar")->Get<Image>()->fillAmount;
}

/// Taps the horse wherever on its circle it is, every two seconds.
void WorkHorse(Player& player, int seconds) {
    // One tap per two seconds, rounded down: 2 seconds give one tap, 30 give fifteen.
    for (int tap = 0; tap < seconds / 2; ++tap) {
        // Worked out anew for each tap because the horse has moved on since the last.
        const Vec3 saddle = Scene::FindFirst<HorseInteractive>()->horseRoot->position() + kUp * 6.f;
        const Vec3 point = Camera::main()->WorldToScreenPoint(saddle);
        // The camera counts y from the lower edge and Tap from the upper one, so on a screen 720
        // high a y of 500 is tapped at 220.
        player.Tap(Vec2(point.x, float(Screen::height) - point.y));
        player.Wait(2);
    }
}

TEST(FacilitiesJourney, AFacilityIsBoughtAndItsBarFilled) {
    WriteSave({.coins = 1100, .level = 3, .horses = 2, .more = {{"wl_xp", 850}}});
    FarmPlayer player({.fps = 20});
    player.EnterFarm();
    player.DismissTips();
    player.Tap("btnGoFacilityFromMenu");
    player.WaitForScene("Scn_Fac");
    const auto expectRefusal = [&](const char* facility, const char* why) {
        player.Tap(facility);
        player.Tap("btnBuy");
        player.WaitForText(why);
        player.Tap("btnOk");
    };
    expectRefusal("btnPool", "You need more coins");
    expectRefusal("btnArean2", "This facility requires level 4");

    player.Tap("btnArean1");
    // Taps before the purchase must leave the horse standing.
    WorkHorse(player, 2);
    EXPECT_EQ(Scene::FindFirst<HorseInteractive>()->currentSpeed(), 0);
    player.Tap("btnBuy");
    player.WaitForText("Do you confirm purchase of the Schooling Arena for 250 coins?");
    player.Tap("btnCancel");
    // Cancelling must leave no trace, not even a key with the value 0.
    EXPECT_FALSE(Prefs::HasKey("wfacility_1"));
    player.Tap("btnBuy");
    player.Tap("btnConfirm");
    player.WaitFor("btnNextHorse");
    // The first of two horses is shown, so there is a next one but no prior one.
    EXPECT_FALSE(player.Sees("btnPriorHorse"));
    EXPECT_EQ(Prefs::GetInt("coins"), 850);
    EXPECT_EQ(Prefs::GetInt("wfacility_1"), 1);

    WorkHorse(player, 30);
    EXPECT_FALSE(player.Sees("btnNextHorse"));
    // After thirty seconds the bar is not yet full, so the XP is still what the save gave.
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 850);
    player.WaitForText("You've earned 100 XP");
    // Working on after the award must not earn a second one: 850 + 100 stays 950.
    WorkHorse(player, 2);
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 950);
    player.Wait(3);
    player.Tap("btnNextHorse");
    EXPECT_EQ(Bar(), 0);

    // The level just reached opens the next facility, here from the farm's own panel.
    player.Tap("btnQuit");
    player.WaitForFarm();
    player.DismissTips();
    player.Tap("btnFacilityShop");
    player.Tap("btnBuyArena2");
    player.Tap("btnConfirm");
    EXPECT_FALSE(player.Sees("btnBuyArena1") || player.Sees("btnBuyArena2"));
    // The counter on screen may lag behind the purchase, so the test waits for it; 850 - 800
    // leaves 50.
    player.WaitUntil("the wallet to follow", [&] { return player.TextOf("text_coins") == "$50"; });
    EXPECT_EQ(Prefs::GetInt("coins"), 50);
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    player.Tap("btnShowPanel");
    player.WaitForScene("Scn_Fac");
}

TEST(FacilitiesScene, EveryHorseCanBeWorkedAndTheLastLevelEarnsNothing) {
    WriteSave({.level = 20, .more = {{"wfacility_2", 1}, {"wfacility_3", 1}, {"wfacility_4", 1}}});
    // Starts in the facility scene itself, with no farm before it.
    Player player({.game = {.scene = "Scn_Fac"}, .fps = 20});
    for (const char* facility : {"btnArean2", "btnPool", "btnMill"}) {
        player.Tap(facility);
        player.Wait(0.1);
        EXPECT_EQ(Bar(), 0) << facility;
        WorkHorse(player, 2);
        // Two seconds of work fill about 0.06 of the bar, and it starts from 0 in each facility.
        EXPECT_NEAR(Bar(), 0.06f, 0.01f) << facility;
    }
    // Goes on in the last facility: 34 seconds in all at about 0.03 a second come to 1.02, so the
    // bar is full and stops at 1.
    WorkHorse(player, 32);
    EXPECT_EQ(Bar(), 1);
    EXPECT_FALSE(player.SeesText("earned"));
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 43500);
}

class FacilityScreensIn : public testing::TestWithParam<int> {};

TEST_P(FacilityScreensIn, BigTextIsTidy) {
    WriteSave({.horses = 2, .more = {{"wfacility_4", 1}, {"q4lastidioma", GetParam()}, {"op_fontconfig", 3}}});
    FarmPlayer player({.game = {.scene = "Scena111"}, .fps = 20});
    player.WaitForFarm();
    player.DismissTips();
    // The order is a path: the first two buttons lead from the farm's panel to the facility scene,
    // where the last two are found.
    for (const char* button : {"btnFacilityShop", "btnShowPanel", "btnPool", "btnMill"}) {
        player.Tap(button);
        player.Wait(0.5);
        ExpectTidyScreen(button);
    }
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, FacilityScreensIn, testing::Values(1, 2));

}  // namespace
}  // namespace Kestrune::Testing
