/*
 * Tests the workout screen, where the player plans days for a horse, builds facilities and hires
 * coaches. The journeys walk there from the start of the game and skip the clock forward to finish
 * workouts and buildings, while the screen tests start in the scene itself through kAtWorkouts.
 * Messages are read from the screen, but money, coaches and plans are mostly checked in Prefs, so
 * a change that shows and is not saved still fails.
 */
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "player_data/profile/profile_data.h"
#include "stable/workouts/ui_workout.h"
#include "stable/workouts/wo_msg_manager.h"
#include "support/menu_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

using testing::HasSubstr;

constexpr const char* kMessageLine = "Page/Panel/textMsg";  ///< The coach has a "textMsg" too.
const DriverOptions kAtWorkouts{.game = {.scene = "R7 Scene_Management"}, .fps = 20};

void WalkToWorkouts(MenuPlayer& player) {
    player.EnterFarm();
    player.OpenMainMenu();
    player.Go("GoWorkout", "R7 Scene_Management");
}

// Reads the saved values instead of ProfileData, so it holds only if the purchase was written out
// as well.
void ExpectSavedMoney(int coins, int gems) {
    EXPECT_EQ(Prefs::GetInt("coins"), coins);
    EXPECT_EQ(Prefs::GetInt("gems"), gems);
}

TEST(WorkoutJourney, APlanIsRunAndFinishedAcrossARestart) {
    WriteSave({.horses = 2});
    InOwnProcess([] {
        MenuPlayer player({.fps = 20});
        WalkToWorkouts(player);
        player.WaitForText("Old Tam");
        player.Tap("PanelDown");
        // Tapped before any day is set, to get the refusal of an empty plan.
        player.Tap("startWorkout");
        EXPECT_EQ(player.TextOf(kMessageLine), "No training set.");
        player.Tap("imgBg_Pool/btnDay1");
        EXPECT_THAT(player.TextOf(kMessageLine), HasSubstr("you need to build the facility"));

        // Day 1 is set twice and trails takes the place of longeing, which leaves trails, rest,
        // trails: the two rides expected below.
        for (const char* day :
             {"imgBg_Longeing/btnDay1", "imgBg_Trails/btnDay1", "imgBg_Rest/btnDay2", "imgBg_Trails/btnDay3"})
            player.Tap(day);
        const std::string gains = player.TextOf("textImpact");
        // The first line must read 2% or 4% and the second 16% or 18%.
        EXPECT_THAT(gains, testing::ContainsRegex("^[24]% \n1[68]% \n"));  // two fresh trail rides, give or take
        // The plan belongs to one horse, so the other shows no gains. With two horses, a step back
        // and a step forward return to the planned one.
        player.Tap("PriorHorse");
        EXPECT_EQ(player.TextOf("textImpact"), "0% \n0% \n0% \n0% \n");
        player.Tap("NextHorse");
        player.Tap("startWorkout");
        player.Wait(1);
        // While the workout runs, neither its days nor the chosen horse can be changed.
        EXPECT_FALSE(player.CanTap("imgBg_Rest/btnDay5"));
        EXPECT_FALSE(player.Sees("NextHorse"));
    });
    InOwnProcess([] {
        MenuPlayer player({.game = {.now = DateTime(2026, 3, 1, 9, 0, 40)}, .fps = 20});
        WalkToWorkouts(player);
        // Kept for the end of the test: finishing the workout and replanning must leave the
        // horse's saved string as it was.
        const std::string horseBefore = Prefs::GetString("horsedata_0");
        player.Tap("startWorkout");
        EXPECT_EQ(player.TextOf(kMessageLine), "There is workout in progress.");
        player.Wait(1);
        player.Skip(1.0 / 60);
        player.WaitForText("Workout finished!");
        player.WaitFor("panelWorkoutDown");
        EXPECT_EQ(player.TextOf("textHorse"), ProfileData::instance().horses[0]->name);
        player.Tap("panelWorkoutDown");
        EXPECT_THAT(player.TextOf("textEffectiveLeft"), testing::StartsWith("13:"));
        player.Tap("imgBg_Rest/btnDay5");
        // A finished workout holds for some time, and until that has run out a new plan is
        // refused.
        EXPECT_EQ(player.TextOf(kMessageLine), "Current workout is still effective.");

        // Goes past the time left, so the very tap refused above is now accepted and the started
        // mark reads 0.
        player.Skip(0.25);
        player.Tap("imgBg_Rest/btnDay5");
        EXPECT_EQ(Prefs::GetInt("wosetup_started1"), 0);
        EXPECT_EQ(Prefs::GetString("horsedata_0"), horseBefore);
        ExpectSavedMoney(600, 5);
        player.Tap("ToFarm/GoMenu");
        player.WaitForFarm();
    });
}

TEST(WorkoutJourney, AFacilityIsBuiltAndACoachHired) {
    WriteSave({.coins = 1000});
    MenuPlayer player({.fps = 20});
    WalkToWorkouts(player);
    player.Tap("PanelDown");
    player.Tap("setPanel_2");
    player.Tap("btnOutdoor");
    // The building cost 150 of the 1000 coins. The coach below costs 500, which leaves 350, and
    // that hire also brings the gems from 6 to 7.
    ExpectSavedMoney(850, 6);
    player.Wait(4);
    // The pattern wants two decimals, as in 6.67%, which is what four seconds make of a one-minute
    // build.
    EXPECT_THAT(player.TextOf(kMessageLine), testing::MatchesRegex("building [67]\\...%"));
    EXPECT_FALSE(player.CanTap("btnIndoor"));

    player.Tap("setPanel_3");
    player.Tap("btnCoach3");
    player.Tap("btnCoachCancel");
    player.Tap("btnCoach2");
    EXPECT_EQ(player.TextOf(kMessageLine), "Do you confirm hiring Daniel Okoro?");
    player.Tap("btnCoachConfirm");
    EXPECT_FALSE(player.CanTap("btnCoach1"));
    player.Tap("btnCoach3");
    player.Tap("btnCoachConfirm");
    EXPECT_EQ(player.TextOf(kMessageLine), "You need more coins");
    ExpectSavedMoney(350, 7);
    // Coach 3 was cancelled once and refused for lack of coins once; neither may leave a mark.
    EXPECT_THAT((std::array{Prefs::GetInt("coach1"), Prefs::GetInt("coach2"), Prefs::GetInt("coach3")}),
                testing::ElementsAre(0, 1, 0));
    EXPECT_EQ(ProfileData::instance().eventsHeld, 0);

    // Lets the building finish. Its notice has to be closed before the planner is used, and only
    // then can a cavalettis day be set.
    player.Skip(1.0 / 60);
    player.Tap("panelFacilityDown");
    player.Tap("setPanel_1");
    player.Tap("imgBg_Cavalettis/btnDay1");
    EXPECT_EQ(Prefs::GetInt("wosetup_day11"), int(WOLaborIds::cavalettis));
    player.Go("ToMainMenu/GoMenu", "R7 Scene_Menu");
}

TEST(WorkoutScreen, ARefusedOrFailedPurchaseGivesNothingAndFreesTheButtons) {
    WriteSave({.coins = 5000});
    Player player(kAtWorkouts);
    player.Tap("PanelDown");
    // The rules on the device refuse nothing, so the test answers in their place.
    auto& screen = *Scene::FindFirst<UI_Workout>();
    // With its handlers removed the screen gets no answer from the device, so each purchase stays
    // open until the test calls OnRaceDoneReturn or OnRaceDoneError itself.
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(&screen);
    const auto refuse = [&] {
        screen.OnRaceDoneReturn({"raceDone", R"({"ret":"-1"})"});
        player.WaitForText("An error occurred on the server.");
        player.Tap("btnMsgOk");
    };
    player.Tap("setPanel_3");
    player.Tap("btnCoach1");
    player.Tap("btnCoachConfirm");
    refuse();
    player.Tap("setPanel_2");
    player.Tap("btnOutdoor");
    refuse();
    // The same button again right after a refusal: this works only if the refusal has freed it.
    // The error that follows must free it too, for the accepted purchase at the end.
    player.Tap("btnOutdoor");
    screen.OnRaceDoneError({});
    EXPECT_EQ(player.TextOf(kMessageLine), "Error has occurred");
    EXPECT_EQ(WorkoutConfig::loadedSetup()->bestCoach(), 0);
    // Nothing has been bought so far, so the list holds just the one entry it starts with.
    EXPECT_THAT(WorkoutConfig::loadedSetup()->facilityBuilds, testing::SizeIs(1));

    player.Tap("btnOutdoor");
    screen.OnRaceDoneReturn({"raceDone", R"({"ret":"1"})"});
    EXPECT_EQ(Prefs::GetInt("fbstarted_1"), 1);
}

TEST(WorkoutScreen, WithoutAHorseEveryButtonAnswers) {
    // No save is written first, so there is no horse, and stepping through the empty list must do
    // no harm.
    Player player(kAtWorkouts);
    player.Tap("PanelDown");
    player.Tap("NextHorse");
    player.Tap("PriorHorse");
    player.Tap("imgBg_Rest/btnDay1");
    EXPECT_EQ(player.TextOf(kMessageLine), "You need to buy a horse.");
    player.Tap("startWorkout");
    EXPECT_EQ(player.TextOf(kMessageLine), "You need a horse");
}

class WorkoutScreenIn : public testing::TestWithParam<int> {};

TEST_P(WorkoutScreenIn, BigTextIsTidy) {
    // The parameter is the saved language and 3 is the big font. The coins cover the building and
    // the coach bought on the way.
    WriteSave({.coins = 5000, .more = {{"q4lastidioma", GetParam()}, {"op_fontconfig", 3}}});
    Player player(kAtWorkouts);
    const auto audit = [&](std::initializer_list<const char*> taps, const char* what) {
        for (const char* tap : taps) player.Tap(tap);
        player.Wait(1.5);
        ExpectTidyScreen(what);
    };
    // The audits build on each other and must keep this order. The pool tap puts the long message
    // about the missing facility on the planner, and later the tap on coach 3 leaves its question
    // open.
    audit({"PanelDown", "imgBg_Pool/btnDay1"}, "planner");
    audit({"setPanel_2"}, "facilities");
    audit({"btnOutdoor"}, "building");
    audit({"setPanel_3", "btnCoach1", "btnCoachConfirm", "btnCoach3"}, "coaches");
    audit({"setPanel_1", "imgBg_Trails/btnDay1", "startWorkout"}, "running");
    player.Skip(0.1);
    player.WaitFor("panelWorkoutDown");
    Scene::Find("Board")->SetActive(false);  // The coach is meant to lie over it.
    audit({}, "news");

    // Puts each message straight into the label, without waiting for it to come up in play. Each
    // must fit, have all its glyphs and belong to at least one scene that exists.
    Text& advice = *Scene::FindFirst<WOMsgManager>()->textMsg;
    for (const WOMsg& msg : Scene::FindFirst<WOMsgManager>()->msgs) {
        advice.text = msg.textMsg();
        EXPECT_FALSE(advice.overflows() || advice.missingGlyphs() > 0) << msg.id;
        EXPECT_TRUE(std::ranges::any_of(Scene::Names(), [&](const auto& name) { return msg.BelongsTo(name); }))
            << msg.id;
    }
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, WorkoutScreenIn, testing::Values(1, 2));

}  // namespace
}  // namespace Kestrune::Testing
