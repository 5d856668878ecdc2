/*
 * Rides show-jumping events from the menus to the way home, and checks that money, gems, wins and
 * events held are settled once. Competitor opens and enters an event; a round is then ridden,
 * watched or simulated, and BtnPlay's caption tells which stage comes next. The save has to be
 * written before a Competitor is made, since its constructor already enters the farm. Opening an
 * event fixes the random seed, and results can also be arranged by filling in rivals' data. Other
 * tests cover training, choosing a horse, the event menu's refusals and the screens' tidiness.
 */
#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/profile/profile_data.h"
#include "support/menu_player.h"
#include "support/screen_audit.h"
#include "support/show_jumper.h"

namespace Kestrune::Testing {
namespace {

using testing::ElementsAre;

constexpr std::uint64_t kSeed = 1;
constexpr RidingStyle kFlatOut{.pace = 1, .unsteadiness = 0, .lateness = -0.04f};
constexpr RidingStyle kNeverJumping{.pace = 1, .jumps = false};

/// Coins, gems, wins and events held, as they are saved.
std::vector<int> Totals() {
    return {Prefs::GetInt("coins"), Prefs::GetInt("gems"), Prefs::GetInt("hwins"), Prefs::GetInt("helds")};
}

MatchEvent& Match() {
    return *MatchManager::instance().currentEvent;
}

class Competitor : public MenuPlayer {
public:
    Competitor() : MenuPlayer({.fps = 30}) { EnterFarm(); }

    void OpenEvent(int id) {
        DismissTips();
        Go("btnEvents", "R7 Scene_SelectH");
        Tap("SelectCurrentHorse");
        Random::Seed(kSeed);  // The match then goes the same way whatever the farm has drawn.
        Go("btnEventJump", "R7 Scene_SelectEvent");
        // Events count from 1 here, so event 2 takes one tap.
        for (int page = 1; page < id; ++page) Tap("NextEvent");
    }

    void Enter(std::string_view button = "GoEvent") {
        Tap(button);
        // Match() is asked after the tap, because a random entry can change the grounds and with
        // them the scene.
        WaitForScene(Match().sceneName);
    }

    void PressPlay(std::string_view caption) {
        EXPECT_EQ(WaitFor("BtnPlay").text, caption);
        EXPECT_FALSE(Sees("BtnQuit"));
        Tap("BtnPlay");
    }

    void Check(const std::string& screen) {
        Wait(0.5);
        ExpectTidyScreen(screen);
        Picture(screen);
    }

    void GoHome() {
        Tap("BtnQuit");
        WaitForFarm();
    }
};

/// Makes a rival go round clear in a given time, as chance might.
void LetGoClear(Horse& rival, float seconds) {
    *rival.eventData = {.completeEvent = true, .totalSeconds = seconds, .classified = rival.eventData->classified};
    // The record above is written anew, keeping just whether the rival is classified, so the horse
    // also has to be added to the number that have finished.
    ++Match().numHorsesEnd;
}

TEST(ShowJumping, AWinnerRidesBothRoundsAndIsPaidOnce) {
    WriteSave(BestHorseSave());
    Competitor player;
    player.OpenEvent(2);
    player.Check("event_menu");
    const std::string firstRival = player.TextOf("AIName01"), secondRival = player.TextOf("AIName02");
    player.Enter();
    player.Check("standings");

    ASSERT_EQ(RideRound(player, kFlatOut).faults, 0);
    EXPECT_EQ(player.WaitFor("BtnWatch").text, "Watch " + firstRival);
    const HorseEventData watched = WatchRound(player);
    EXPECT_EQ(player.TextOf("horse1/txtFaults"), fmt::format("{:02}", watched.faults));
    EXPECT_EQ(player.WaitFor("BtnSimulate").text, "Simulate (" + secondRival + ")");
    player.Tap("BtnSimulate");
    EXPECT_NE(player.TextOf("horse2/txtTime"), "-");
    player.PressPlay("Skip to Result");
    ASSERT_EQ(player.TextOf("txtMsg"), "You are qualified for the Finals");
    player.Check("qualified");

    player.PressPlay("Next Phase");
    EXPECT_EQ(player.TextOf("horse12/txtFaults"), "Out");
    EXPECT_TRUE(Scene::Find("Evento03/Curso02")->activeSelf());
    ASSERT_EQ(RideRound(player, kFlatOut).faults, 0);
    // Both rounds are ridden by now, but nothing is paid before the result is asked for.
    EXPECT_THAT(Totals(), ElementsAre(600, 5, 0, 0));
    player.PressPlay("Skip to Result");
    EXPECT_EQ(player.TextOf("txtMsg"), "Congrats! You've finished in first place.\nBalance: $90 Coins");
    EXPECT_EQ(player.TextOf("gem5/Text"), "+5");
    player.Check("won");
    player.Wait(6);
    EXPECT_FALSE(Player::Sees("gem5/Text"));

    player.GoHome();
    // A prize of 120 less the entry of 30 is the balance of 90 that was shown, making 690 coins;
    // five more gems make ten.
    EXPECT_THAT(Totals(), ElementsAre(600 + 120 - 30, 5 + 5, 1, 1));
}

TEST(ShowJumping, AHorseThatDoesNotQualifyPaysItsEntry) {
    WriteSave(FirstHorseSave());
    Competitor player;
    player.OpenEvent(6);
    player.Enter();
    RideRound(player, kNeverJumping);
    player.PressPlay("Skip to Result");
    EXPECT_EQ(player.TextOf("txtMsg"), "You are not qualified for the Finals\nBalance: $-295 Coins");
    EXPECT_FALSE(Player::Sees("BtnPlay"));
    player.Check("not_qualified");

    player.GoHome();
    // The 5 earned and the 300 paid give the -295 shown, and leave 305. The event counts as held,
    // though not as won.
    EXPECT_THAT(Totals(), ElementsAre(600 + 5 - 300, 5, 0, 1));
}

TEST(ShowJumping, TheRandomEntryKeepsTheRivalsAndTheMoney) {
    WriteSave(FirstHorseSave());
    Competitor player;
    player.OpenEvent(5);
    const std::string lastRival = player.TextOf("AIName11");
    player.Enter("GoEventRandom");
    // The grounds must differ from Evento04, or the checks on rivals and money would not show that
    // they survive the change. The draw depends on kSeed.
    ASSERT_NE(Match().eventObjectName, "Evento04") << "choose a seed that draws other grounds";
    EXPECT_EQ(player.TextOf("txtTitle"), "Watch Excel Cup");
    EXPECT_EQ(player.TextOf("horse11/txtName"), "11 " + lastRival);

    // The player may also go last, and the ride then ends the round.
    for (int rival = 0; rival < 11; ++rival) player.Tap("BtnSimulate");
    RideRound(player, kNeverJumping);
    player.GoHome();
    EXPECT_THAT(Totals(), ElementsAre(600 + 5 - 150, 5, 0, 1));
}

/// Rides both rounds clear, and is beaten in the final by `faster` rivals.
void FinishBehind(Competitor& player, int faster) {
    player.Enter();
    // The rivals get their 40 seconds before the player rides, so they are ahead when the round is
    // ranked. The final is ridden for new results, so the same is done again there.
    for (int rival = 0; rival < faster; ++rival) LetGoClear(*Match().horses[rival], 40);
    ASSERT_EQ(RideRound(player, kFlatOut).faults, 0);
    player.PressPlay("Skip to Result");
    player.PressPlay("Next Phase");
    for (int rival = 0; rival < faster; ++rival) LetGoClear(*Match().horses[rival], 40);
    ASSERT_EQ(RideRound(player, kFlatOut).faults, 0);
    // The button is missing when the player was the last to finish, since the result then comes by
    // itself.
    if (Player::Sees("BtnPlay")) player.PressPlay("Skip to Result");
}

TEST(ShowJumping, OfflineTheResultIsSettledAndCountedForLater) {
    WriteSave(BestHorseSave());
    Competitor player;
    ProfileData& profile = ProfileData::instance();
    profile.modeoff = true;
    KestFab::PFabCloudScriptMgr::instance().OnRaceDoneReturn.Add([](const auto&) { ADD_FAILURE() << "went online"; });
    player.OpenEvent(2);
    FinishBehind(player, 2);
    EXPECT_EQ(player.TextOf("gem1/Text"), "+1");

    player.GoHome();
    // Third place pays 67 for an entry of 30, so 637 coins. The same amounts must stand in the Off
    // counters, kept apart as prize, cost, gems, wins and events held.
    EXPECT_THAT(Totals(), ElementsAre(600 + 67 - 30, 5 + 1, 0, 1));
    EXPECT_THAT((std::vector{profile.prizeOff().value(), profile.costOff().value(), profile.gemOff().value(),
                             profile.winsOff().value(), profile.heldOff().value()}),
                ElementsAre(67, 30, 1, 0, 1));
}

TEST(ShowJumping, AResultThatBreaksEvenIsCountedOnceAndSaved) {
    WriteSave(BestHorseSave());
    Competitor player;
    // With cost and prize both at 60 the balance is zero and the coins stay at 600, so the count
    // of events held is the one total that shows the result was saved.
    EventsManager::instance().eventsList[1]->cost = 60;  // The fourth prize.
    player.OpenEvent(2);
    FinishBehind(player, 3);
    EXPECT_THAT(Totals(), ElementsAre(600, 5, 0, 1));

    Scene::Find("panelHorses")->SetActive(false);  // The screen shows and fills it again.
    player.GoHome();
    EXPECT_EQ(ProfileData::instance().eventsHeld, 1);
    EXPECT_THAT(Totals(), ElementsAre(600, 5, 0, 1));
}

TEST(ShowJumping, TrainingCostsAndCountsNothing) {
    WriteSave(FirstHorseSave());
    Competitor player;
    player.OpenStable();
    player.Go("GoSelectH", "R7 Scene_SelectH");
    player.Go("SelectCurrentHorse", "Scene_training");
    // Training can be left from the start, unlike an event, where BtnQuit is hidden while BtnPlay
    // has a stage to offer.
    EXPECT_TRUE(Player::CanTap("BtnQuit"));
    player.Check("training");

    EXPECT_EQ(RideRound(player, {.unsteadiness = 0}).faults, 0);
    EXPECT_EQ(player.TextOf("horse1/txtFaults"), "00");
    EXPECT_FALSE(Player::Sees("BtnPlay"));
    player.GoHome();
    EXPECT_THAT(Totals(), ElementsAre(600, 5, 0, 0));
}

TEST(HorseSelection, PagesRoundAndRefusesAHorseWithoutASaddle) {
    WriteSave({.horses = 3, .saddled = false, .more = {{"h1_saddle", "6"}}});
    Competitor player;
    player.DismissTips();
    player.Go("btnEvents", "R7 Scene_SelectH");
    // Back from the first horse wraps to the third, which has no saddle: the save puts one on
    // horse 1 alone.
    player.Tap("PriorHorse");
    EXPECT_EQ(player.TextOf("textCountHorses"), "3/3");
    EXPECT_TRUE(Player::Sees("pnlMsgEquip/Text"));
    EXPECT_EQ(Scene::Find("F_Rider_Mounted")->layer, 13);
    player.Check("selection_unsaddled");
    player.Tap("SelectCurrentHorse");
    player.WaitForText("Please, equip the horse with a saddle");
    player.Tap("btnOk");

    player.Tap("NextHorse");
    EXPECT_EQ(player.TextOf("txtName"), "Twilight");
    EXPECT_EQ(Scene::Find("F_Rider_Mounted")->layer, Layer::standard);
    player.Tap("SelectCurrentHorse");
    player.Check("selection_choice");
    player.Tap("btnCloseChoice");
    player.Tap("BackToMenu");
    player.WaitForFarm();
}

TEST(HorseSelection, SaysSoWhenThereIsNoHorse) {
    Player player({.game = {.scene = "R7 Scene_SelectH"}});
    player.WaitForText("You don't have a horse.");
    player.Tap("btnOk");
    player.Tap("SelectCurrentHorse");
    EXPECT_FALSE(Player::Sees("btnEventJump"));
}

TEST(EventMenu, StopsAtItsEndsAndAsksForCoinsBeforeLevel) {
    WriteSave({.coins = 299});
    Competitor player;
    // The last event costs 300 and now asks for level 4, and the player has 299 coins, so both
    // conditions fail. Coins are named first; with one more, exactly 300, the level is.
    EventsManager::instance().eventsList.back()->levelRequirement = 4;
    player.OpenEvent(1);
    player.WaitFor("NextEvent");
    EXPECT_FALSE(player.CanTap("PriorEvent"));
    std::vector<std::string> heights{player.TextOf("txtObstacleheight")};
    while (player.CanTap("NextEvent")) {
        player.Tap("NextEvent");
        heights.push_back(player.TextOf("txtObstacleheight"));
    }
    EXPECT_THAT(heights, ElementsAre("1.08", "1.23", "1.28", "1.38", "1.43", "1.51"));
    EXPECT_EQ(player.TextOf("Cost"), "$ 300");

    player.Tap("GoEvent");
    player.WaitForText("You need more coins");
    player.Tap("btnOk");
    ++ProfileData::instance().coins;
    player.Tap("GoEventRandom");
    player.WaitForText("This Event requires level 4");
    player.Tap("btnOk");
    player.Tap("GoMenu");
    player.WaitForFarm();
}

struct Setting {
    int language, textSize;
};

class ShowJumpingScreens : public testing::TestWithParam<Setting> {};

TEST_P(ShowJumpingScreens, AreTidy) {
    ReadySave save = BestHorseSave();
    save.more["q4lastidioma"] = GetParam().language;
    save.more["op_fontconfig"] = GetParam().textSize;
    WriteSave(save);
    Competitor player;
    const auto check = [&player](const char* screen) {
        player.Check(fmt::format("{}_{}_{}", screen, GetParam().language, GetParam().textSize));
    };
    player.DismissTips();
    player.Go("btnEvents", "R7 Scene_SelectH");
    check("selection");
    player.Tap("SelectCurrentHorse");
    check("choice");
    player.Go("btnEventJump", "R7 Scene_SelectEvent");
    for (int page = 1; page < 6; ++page) player.Tap("NextEvent");
    check("event_menu");
    player.Enter();
    check("standings");
    // Tapped directly, because PressPlay compares a fixed English caption and the language varies
    // here.
    player.Tap("BtnPlay");
    player.WaitUntil("a tip is shown", [] { return Player::Sees("textMsgTime"); });
    check("start");

    ShowJumper rider({.unsteadiness = 0});
    // The condition steers as a side effect each time it is asked, and the comma then yields
    // whether the round is over. The round is steered here, not by RideRound, because its start
    // was pictured first.
    player.WaitUntil(
        "the round is over", [&rider] { return rider.Steer(), !MatchManager::instance().isPlaying(); }, 100);
    while (!Player::Sees("BtnQuit")) {
        // After a finished round BtnPlay leads on; if that opens the final, the horse has a round
        // to ride again. This goes on until BtnQuit shows the end, whether or not the first round
        // qualified.
        Match().playerHorse->eventData->completeEvent ? player.Tap("BtnPlay") : void(RideRound(player, kFlatOut));
    }
    check("result");
}

INSTANTIATE_TEST_SUITE_P(, ShowJumpingScreens, testing::Values(Setting{1, 3}, Setting{2, 1}, Setting{2, 3}));

}  // namespace
}  // namespace Kestrune::Testing
