/*
 * Plays the cross-country event from the farm to the brackets, through the races and home again:
 * won, lost, paused and abandoned. CrossPlayer handles the menus while CrossRider steers the
 * horse. The thread through the tests is the money: a bonus on arrival, a fee once the first race
 * is entered, a prize for the final, and a refund for leaving before the first race is over.
 */
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "support/cross_rider.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

// A winner goes home with 10 + 50 - 30 + 200 = 230 coins, a loser with 30.
constexpr int kCoins = 10, kBonus = 50, kCost = 30, kFirstPrize = 200;
constexpr int kFastHorse = 41;

class CrossPlayer : public FarmPlayer {
public:
    CrossPlayer() : FarmPlayer({.fps = 24}) {}

    // Expects the farm to be on screen, and ends on the brackets.
    void GoToBrackets() {
        DismissTips();
        Tap("btnEvents");
        WaitForScene("R7 Scene_SelectH");
        Tap("SelectCurrentHorse");
        Tap("btnEventCross");
        WaitForScene("Scn_Cross");
    }

    /// Back on the farm, the counter and the saved game agree on the coins.
    void ExpectHomeWith(int coins) {
        WaitForFarm();
        EXPECT_EQ(TextOf("text_coins"), "$" + std::to_string(coins));
        EXPECT_EQ(Prefs::GetInt("coins"), coins);
    }

    void Look(const std::string& name) {
        // Gives the screen time to settle before it is pictured and checked.
        Wait(0.4);
        Picture(name);
        ExpectTidyScreen(name);
    }
};

TEST(CrossCountryJourney, WinsAllThreeRacesAndTakesThePrizeHome) {
    WriteSave({.coins = kCoins, .horseIds = {kFastHorse}});
    CrossPlayer player;
    player.EnterFarm();
    player.GoToBrackets();
    player.WaitFor("btnCloseBonus");
    player.Look("cross_brackets");
    // The bonus is already in, 10 + 50, while the fee is shown but not yet taken.
    player.WaitForText("$60");
    EXPECT_EQ(player.TextOf("textCost"), "$30");
    EXPECT_EQ(player.TextOf("textPrize"), "$200");

    CrossRider rider(player);
    // Its size also tells the round: it is 2 in the final until that race's entry is added, so the
    // push below must come after the checks that read the size.
    std::vector<bool> inWood;
    const std::array<const char*, 3> rounds[] = {{"01", "textBacket_Q1", "You are qualified!"},
                                                 {"02", "textBacket_Semi1", "You are qualified!"},
                                                 {"Final", "textBacket_FInal", "Final Position: #1 Prize:200"}};
    for (const auto& [phase, bracket, verdict] : rounds) {
        EXPECT_EQ(player.TextOf("textPhase"), phase);
        EXPECT_THAT(player.TextOf(bracket), testing::StartsWith("Fier\n"));
        // The camera is switched once, before the final; the choice must hold in that race and be
        // stored when the player is home.
        if (inWood.size() == 2) player.Tap("btnCamHigh");
        rider.GoToStart();
        EXPECT_EQ(player.TextOf("textCountDown"), "5");
        EXPECT_EQ(VirtualCamera::live()->object().name, inWood.size() == 2 ? "vCamHigh" : "vCamLow");
        // The same 30 coins in all three rounds, so the fee is taken once and not per race.
        EXPECT_EQ(Prefs::GetInt("coins"), kCoins + kBonus - kCost);
        inWood.push_back(Scene::Find("Wood"));

        // Rides until the condition holds, here until the tip is gone. The call without a
        // condition goes on to the finish.
        rider.Ride([] { return !Scene::Find("imgTip"); });
        EXPECT_TRUE(Player::SeesText("Sprint!"));
        rider.Ride();
        EXPECT_EQ(player.TextOf("textMsg"), verdict);
        EXPECT_TRUE(Player::CanTap("joystick"));
        player.Tap("ChangeOrbitCam");
        player.Look("cross_result");
        player.Tap("BtnBracket");
    }
    // The first two races are run in different places, one with the wood and one without.
    EXPECT_NE(inWood[0], inWood[1]);
    EXPECT_EQ(player.TextOf("textWinner"), "Fier");
    EXPECT_FALSE(Player::Sees("btnPlay"));
    player.Look("cross_won");
    player.Tap("btnQuit");
    player.ExpectHomeWith(kCoins + kBonus - kCost + kFirstPrize);
    EXPECT_EQ(Prefs::GetInt("opcrosscamlow", -1), 0);
}

TEST(CrossCountryJourney, IsKnockedOutInTheFirstRace) {
    WriteSave({.coins = kCoins});
    CrossPlayer player;
    player.EnterFarm();
    player.GoToBrackets();
    // These settings make the rider lose: no jumps, and no heed paid to the band.
    CrossRider rider(player, {.keepsBand = false, .jumps = false, .lane = Lane::own});
    rider.GoToStart();
    rider.Ride();
    EXPECT_EQ(player.TextOf("txtName4"), "04 Twilight");
    EXPECT_EQ(player.TextOf("textMsg"), "You are not qualified");

    player.Tap("BtnBracket");
    // The rest of the event is decided without the player, so the brackets go straight to the
    // final and name another winner.
    EXPECT_EQ(player.TextOf("textPhase"), "Final");
    EXPECT_THAT(player.TextOf("textBacket_FInal"), testing::HasSubstr(player.TextOf("textWinner") + "\n"));
    EXPECT_FALSE(Player::Sees("btnPlay"));
    player.Tap("btnQuit");
    player.ExpectHomeWith(kCoins + kBonus - kCost);
}

TEST(CrossCountryJourney, PausesResumesAndLeavesWithTheRefundAndThenWithout) {
    WriteSave({.coins = kCoins, .horseIds = {kFastHorse}});
    CrossPlayer player;
    player.EnterFarm();
    player.GoToBrackets();
    CrossRider rider(player);
    rider.GoToStart();

    // Opens the question about leaving, checks that clock and horse stand still for six seconds,
    // then cancels and checks that time goes on. The caller names the clock, as the countdown and
    // the race each have their own.
    const auto pause = [&](const char* clock) {
        player.Tap("btnQuitGP");
        // Read after the tap, when the clock has already stopped.
        const std::string shown = player.TextOf(clock);
        const Vec3 place = rider.horse().position();
        player.Wait(6);
        EXPECT_TRUE(Player::SeesText("Do you confirm leaving the competition?"));
        EXPECT_EQ(player.TextOf(clock), shown);
        EXPECT_EQ(rider.horse().position(), place);
        player.Tap("btnCancel");
        // The clock shows whole seconds, so a little over one is enough for it to change.
        player.Wait(1.2);
        EXPECT_NE(player.TextOf(clock), shown);
    };
    pause("textCountDown");
    rider.Ride([&] { return player.TextOf("textPlayerTime") == "00:03"; });
    pause("textPlayerTime");
    player.Tap("btnQuitGP");
    player.Tap("btnConfirm");
    // The fee has come back: 10 + 50 - 30 + 30 = 60.
    player.ExpectHomeWith(kCoins + kBonus);

    // No second bonus, and no refund once the first race is run.
    player.GoToBrackets();
    rider.GoToStart();
    rider.Ride();
    player.Tap("BtnBracket");
    EXPECT_EQ(player.TextOf("textPhase"), "02");
    player.Tap("btnQuit");
    player.Tap("btnConfirm");
    // One race has been run, so the fee is kept: 60 - 30 = 30.
    player.ExpectHomeWith(kCoins + kBonus - kCost);
}

using CrossCountryLanguages = testing::TestWithParam<int>;

TEST_P(CrossCountryLanguages, TheScreensAreTidyAtTheBiggestTextSize) {
    WriteSave({.more = {{"q4lastidioma", GetParam()}, {"op_fontconfig", 3}}});
    CrossPlayer player;
    player.EnterFarm();
    player.GoToBrackets();
    // Keeps the pictures of the two languages from overwriting each other.
    const std::string suffix = "_" + std::to_string(GetParam());
    player.WaitFor("btnCloseBonus");
    player.Look("cross_brackets" + suffix);
    player.Tap("btnPlay");
    player.Look("cross_instructions" + suffix);
    player.Tap("btnCloseInstructions");
    player.Look("cross_start" + suffix);
}

// With an empty prefix the suite keeps its plain name. The tests are numbered 0 and 1, while the
// pictures carry the language values 1 and 2.
INSTANTIATE_TEST_SUITE_P(, CrossCountryLanguages, testing::Values(1, 2));

}  // namespace
}  // namespace Kestrune::Testing
