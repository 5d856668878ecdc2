/*
 * Plays the cross-country event through its real scenes, from the brackets to the prize, and then
 * rides whole courses to measure them. The first tests share AtTheBrackets, which writes a save,
 * starts the game and holds the race manager; Start must come before Finish, since a field has to
 * be at the start before it can be brought home. The course tests leave the riding to
 * RunCrossTrial and judge the figures it returns.
 */
#include "competitions/cross_country/course_markers.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "support/cross_trial.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

constexpr int kSlowFps = 24;

/// At the brackets of a new event, with the bonus already had.
struct AtTheBrackets {
    explicit AtTheBrackets(int coins = 100) {
        WriteSave({.coins = coins, .more = {{"crossbuns", 1}}});
        // The driver is created only after the save is written, so that the game starts from it;
        // holding it in an optional makes that order possible.
        player.emplace(DriverOptions{.game = {.scene = "R7 Scene_LoadBar"}, .fps = kSlowFps});
        CrossRider::EnterEvent();
        Scene::Load("Scn_Cross");
        player->WaitForScene("Scn_Cross");
        race = Scene::FindFirst<WorldHorseCrossMgr>();
    }

    void Start() {
        CrossRider(*player).GoToStart();
        // The race clock starts about five seconds after the horses line up, so this wait ends
        // just after the start.
        player->Wait(5.1);
    }

    /// Brings the field home at once, with the player in that place.
    void Finish(int place) {
        // The order is a copy, so the bracket's own list stays as it was. For place 3 the player
        // changes places with the horse at index 2, and the horses then finish in list order.
        std::vector<CrossEventHorsePtr> order = race->currentEvent->GetPlayerBracket()->horses;
        std::iter_swap(std::ranges::find(order, true, &CrossEventHorse::isPlyerHorse), order.begin() + place - 1);
        for (const CrossEventHorsePtr& entry : order) race->HorseEndPhase(entry);
    }

    std::optional<Player> player;
    Ref<WorldHorseCrossMgr> race;
};

using CrossFinal = testing::TestWithParam<std::pair<int, int>>;

TEST_P(CrossFinal, PaysThePrizeOfThePlaceOnce) {
    const auto [place, prize] = GetParam();
    AtTheBrackets game;
    // The round number doubles as the finishing place: first in round 1, second in round 2. Both
    // places lead on to the next round, and the third start is the final.
    for (int round : {1, 2}) {
        game.Start();
        game.Finish(round);
        game.player->Tap("BtnBracket");
    }
    game.Start();
    game.Finish(place);
    game.race->GoEndEvent();
    EXPECT_EQ(game.player->TextOf("textMsg"), fmt::format("Final Position: #{} Prize:{}", place, prize));
    // The entry of 30 is taken once for all three rounds, so second place ends with 100 - 30 + 110
    // = 180 coins and fourth with 70.
    EXPECT_EQ(ProfileData::instance().coins, 100 - 30 + prize);
}

INSTANTIATE_TEST_SUITE_P(, CrossFinal, testing::Values(std::pair{2, 110}, std::pair{3, 60}, std::pair{4, 0}));

TEST(CrossRace, WithoutTheEntryCostThereIsNoRaceAndNoRefund) {
    // One coin short of the entry cost of 30. Leaving must give back nothing, as nothing was paid.
    AtTheBrackets game(29);
    game.player->Tap("btnPlay");
    game.player->WaitForText("You need more coins");
    game.player->Tap("btnOk");
    EXPECT_FALSE(Player::Sees("btnPlay"));
    game.player->Tap("btnQuit");
    game.player->Tap("btnConfirm");
    game.player->WaitForScene("Scena111");
    EXPECT_EQ(ProfileData::instance().coins, 29);
}

TEST(CrossRace, LaysOutTheGridAndShowsTheStandingsAsTheHorsesComeHome) {
    AtTheBrackets game;
    Player& player = *game.player;
    const CrossEventBracketPtr bracket = game.race->currentEvent->GetPlayerBracket();
    // The name holds what looks like a colour tag, which the standings must carry through
    // unchanged.
    bracket->horses[2]->horse->name = "<color=red>Bo";
    CrossRider(player).GoToStart();

    const Object& start = *Scene::Find("Waypoints")->children()[0];
    const std::vector<WorldHorseCross*> horses = Scene::FindAll<WorldHorseCross>();
    // Offsets are local to the first waypoint: two rows, 12 and 24 behind it, with the second row
    // set wider. Slot 0 is the player's.
    const Vec3 grid[] = {{-3, 0, -12}, {3, 0, -12}, {-6, 0, -24}, {6, 0, -24}};
    ASSERT_EQ(horses.size(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_LT(Distance(horses[slot]->object().position(), start.TransformPoint(grid[slot])), 0.01f) << slot;
        EXPECT_EQ(horses[slot]->isAI(), slot > 0);
    }

    // Five of these seconds pass before the clock runs, which leaves 2.5 and so a time of 00:02.
    player.Wait(7.5);
    horses[2]->OnFinishLine();
    // The second crossing must not take another line of the standings, so the second name is still
    // a dash.
    horses[2]->OnFinishLine();
    EXPECT_EQ(player.TextOf("txtName1"), "01 <color=red>Bo");
    EXPECT_EQ(player.TextOf("txtTime1"), "00:02");
    EXPECT_EQ(player.TextOf("txtName2"), "-");
    EXPECT_FALSE(Player::Sees("BtnBracket"));
    for (const char* control : {"btnPush", "btnEasy", "btnJump", "btnLeft", "btnRight", "btnQuitGP"}) {
        EXPECT_TRUE(Player::CanTap(control)) << control;
    }
    ExpectTidyScreen("racing on behind the winner");
}

TEST(CrossRace, TheKeysPushEaseShiftLanesAndJump) {
    AtTheBrackets game;
    Player& player = *game.player;
    game.Start();
    WorldHorseCross& horse = *game.race->playerHorseCross();
    player.Key("up", true);
    player.Wait(1);
    // After one second of pushing the horse is still too slow to jump; the same key works later,
    // once it has gathered speed.
    player.Press("j");
    EXPECT_FALSE(horse.isJumping()) << "too slow";
    player.Wait(3);
    player.Key("up", false);
    player.Press("right", 0.5);
    EXPECT_FLOAT_EQ(horse.wpCurrentPadding(), 1.2f * horse._wpPadding);
    const float throttle = horse.pace.speedTarget();
    player.Press("down", 1);
    EXPECT_LT(horse.pace.speedTarget(), throttle - 5);
    player.Press("j");
    EXPECT_TRUE(horse.isJumping());
    player.Wait(1.3);
    EXPECT_FALSE(horse.isJumping());

    const CrossFault* fence = Scene::FindFirst<CrossFault>();
    horse.OnFault(fence);
    player.Wait(0.5);
    // The same fence half a second later leaves the count at 1.
    horse.OnFault(fence);
    EXPECT_EQ(horse.faultCount(), 1);
    EXPECT_TRUE(horse.object().Find("AudioFault")->Get<AudioSource>()->isPlaying());
}

TEST(CrossRace, TheFinishSoundsOnceInThirtySecondsAndOnlyForAHorse) {
    AtTheBrackets game;
    game.Start();
    // Outlasts the thirty seconds in which the line keeps quiet after sounding, in case it has
    // sounded already.
    game.player->Wait(30);
    CrossFinishLine& line = *Scene::FindFirst<CrossFinishLine>();
    const auto sounds = [&](Object& crossing) {
        AudioSource& applause = *line.object().Get<AudioSource>();
        // Stopped first, so that the result tells of this crossing and not of an earlier one.
        applause.Stop();
        line.OnTriggerEnter(*crossing.Get<BoxCollider>());
        return applause.isPlaying();
    };
    Object& legs = *game.race->playerHorseCross()->object().Find("Salto");
    // This goes before the horse to show that another collider neither sounds the line nor uses up
    // its thirty seconds.
    EXPECT_FALSE(sounds(*Scene::Find("RunOut")));
    EXPECT_TRUE(sounds(legs));
    game.player->Wait(10);
    EXPECT_FALSE(sounds(legs));
}

/// A small sample of what `kestrune-cross-trials` measures.
class CrossCourses : public testing::TestWithParam<int> {
protected:
    CrossCourses() { WriteSave(); }

    static void ExpectSound(const CrossTrial& trial) {
        EXPECT_GT(trial.fastestRival, 60);
        // The upper limit holds for the player as well as the rivals, while the lower limit above
        // holds for the rivals alone.
        EXPECT_LT(std::max(trial.seconds, trial.slowestRival), 90);
        EXPECT_EQ(trial.rivalFaults, 0);
        EXPECT_LT(trial.widest, 26) << "round the end of a fence";
        EXPECT_LT(trial.offGround, 0.1f);
        EXPECT_GT(trial.slowest, 35);
        EXPECT_LT(trial.runOut, 450);
    }
};

TEST_P(CrossCourses, KeepingTheBandAndJumpingPay) {
    Player player({.game = {.scene = "R7 Scene_LoadBar"}, .fps = kSlowFps});
    const auto ride = [&](RacingStyle style) {
        // Course and last argument are the same for each ride, so the times can be compared and
        // differ by the riding style.
        const CrossTrial trial = RunCrossTrial(player, GetParam(), style, 1);
        ExpectSound(trial);
        return trial;
    };
    const CrossTrial steady = ride({.lane = Lane::own});
    EXPECT_EQ(steady.faults, 0);
    EXPECT_GT(ride({.keepsBand = false, .lane = Lane::own}).seconds, steady.seconds + 1);
    const CrossTrial ploughing = ride({.jumps = false, .lane = Lane::own});
    EXPECT_EQ(ploughing.faults, 8);
    EXPECT_GT(ploughing.seconds, steady.seconds + 1);
}

TEST_P(CrossCourses, AFirstHorseOnTheInsideLineGetsThroughAndCannotLeaveTheRunOut) {
    Player player({.game = {.scene = "R7 Scene_LoadBar"}, .fps = 60});
    const CrossTrial trial = RunCrossTrial(player, GetParam(), {}, 2);
    ExpectSound(trial);
    EXPECT_LE(trial.place, 2);

    const Vec3 resting = CrossRider::horse().position();
    player.Press("up", 14);
    // After 14 seconds of pushing the horse must have moved, which shows that the key still works,
    // yet must lie within 300 of where it rested.
    EXPECT_THAT(Distance(CrossRider::horse().position(), resting), testing::AllOf(testing::Gt(5), testing::Lt(300)));
}

INSTANTIATE_TEST_SUITE_P(, CrossCourses, testing::Values(0, 1));

}  // namespace
}  // namespace Kestrune::Testing
