/*
 * Checks the rules of a jumping match without riding it: ranking, prizes, the final, the draw of
 * horses and events, jump heights and simulated runs. The ranking tests build a match whose runs
 * are already complete, then call EndJump to rank and pay, and SetupSecondPhase to carry the
 * qualifiers into the final. Random results are tested by drawing often enough to meet the whole
 * range.
 */
#include <set>

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/jump_height.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/simulated_runs.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

struct Round {
    int faults;
    float seconds;
};

/// A match whose horses, named "a" onward, have run; the last is the player's.
MatchEvent AfterRuns(const std::vector<Round>& runs, int purse = 1200) {
    MatchEvent event{.prize = purse};
    for (const auto& [faults, seconds] : runs) {
        const std::string name(1, char('a' + event.horses.size()));
        // Each pass overwrites playerHorse, which is how the last horse ends up as the player's.
        event.playerHorse = event.horses.emplace_back(std::make_shared<Horse>(name, name, "", 1));
        event.playerHorse->eventData = std::make_shared<HorseEventData>(
            HorseEventData{.completeEvent = true, .faults = faults, .totalSeconds = seconds});
    }
    return event;
}

std::string Names(const std::vector<HorsePtr>& horses) {
    std::string names;
    for (const HorsePtr& horse : horses) names += horse->name;
    return names;
}

std::vector<int> Prizes(const MatchEvent& event) {
    std::vector<int> prizes;
    for (const HorsePtr& horse : event.horses) prizes.push_back(horse->eventData->prize);
    return prizes;
}

TEST(MatchRanking, GoesByFaultsThenWholeSecondsThenTheLaterHorse) {
    // In the first case 75.2 and 75.9 both count as 75, so the later horse d goes ahead of c, then
    // b with 300 seconds, then a with its fault. The last two cases show that a tie does not fall
    // the same way in every field: a stays ahead of b among three horses, but b leads among four.
    // A different sorting method can therefore fail here.
    const std::pair<std::vector<Round>, std::string> cases[] = {
        {{{1, 60}, {0, 300}, {0, 75.2f}, {0, 75.9f}}, "dcba"},
        {{{0, 70}, {0, 70}, {0, 70}}, "cba"},
        {{{0, 70}, {0, 70}, {0, 71}}, "abc"},
        {{{0, 70}, {0, 70}, {0, 71}, {0, 72}}, "bacd"},
    };
    for (const auto& [runs, order] : cases) {
        MatchEvent event = AfterRuns(runs);
        event.EndJump();
        EXPECT_EQ(Names(event.horses), order);
    }
}

TEST(MatchRanking, SharesOutThePurseInBothPhases) {
    MatchEvent rich = AfterRuns(std::vector<Round>(12, {0, 70})), poor = AfterRuns(std::vector<Round>(12, {0, 70}), 60);
    rich.EndJump();
    poor.EndJump();
    // The first phase shares out from 60 percent of the purse: 720, then 0.7 of that, then 0.8,
    // then 0.9 each time. Fractions are carried on and cut only in the result, as 403.2 gives
    // 362.88 and then 326.592. The twelfth horse gets 5.
    EXPECT_THAT(Prizes(rich), ElementsAre(720, 504, 403, 362, 326, 293, 264, 238, 214, 192, 173, 5));
    EXPECT_THAT(Prizes(poor), ElementsAre(36, 25, 20, 18, 16, 14, 13, 11, 10, 9, 8, 5));

    rich.SetupSecondPhase(true);
    rich.EndJump();
    // With no faults all twelve reach the final, where the same steps start from the full 1200 and
    // run on to the twelfth horse.
    EXPECT_THAT(Prizes(rich), ElementsAre(1200, 840, 672, 604, 544, 489, 440, 396, 357, 321, 289, 260));
}

TEST(MatchRanking, SendsTheFewestFaultsToAFinal) {
    // The fewest faults here are 1, which b and d share, so these two go on and the faster d
    // leads.
    MatchEvent event = AfterRuns({{2, 60}, {1, 79}, {3, 61}, {1, 70}});
    event.EndJump();
    EXPECT_EQ(event.state, EEventState::phaseEnd);
    EXPECT_EQ(event.numHorses, 2);

    event.SetupSecondPhase(true);
    EXPECT_EQ(Names(event.horses), "db");
    EXPECT_EQ(Names(event.horsesOut), "ac");
    EXPECT_FALSE(event.playerHorse->eventData->completeEvent);

    event.playerHorse->eventData->faults = 1;
    // The player's one fault now puts d behind b, the only other finalist.
    event.EndJump();
    EXPECT_EQ(event.state, EEventState::end);
    EXPECT_EQ(event.playerHorse->eventData->place, 2);
}

TEST(MatchRanking, ALoneQualifierWinsAtOnceOnlyWhenItIsThePlayer) {
    MatchEvent won = AfterRuns({{1, 60}, {0, 79}}), lost = AfterRuns({{0, 79}, {1, 60}});
    won.EndJump();
    lost.EndJump();
    EXPECT_EQ(won.state, EEventState::end);
    EXPECT_EQ(won.playerHorse->eventData->place, 1);
    // The winner gets the whole purse at once, not the 60 percent of a first phase.
    EXPECT_EQ(won.playerHorse->eventData->prize, 1200);
    EXPECT_EQ(lost.state, EEventState::phaseEnd);
    EXPECT_EQ(lost.playerHorse->eventData->place, 0);
}

TEST(MatchManager, DrawsAFullFieldOfHorsesThatThePlayerDoesNotOwn) {
    const std::vector<HorsePtr>& group = DefaultHorses::instance().horsesG2;
    ProfileData::instance().horses.assign(group.begin(), group.begin() + ProfileData::MAX_HORSES);
    MatchManager& match = MatchManager::instance();
    MatchEvent& event = *(match.currentEvent = EventsManager::instance().eventsList.front());
    for (int preparation = 0; preparation < 5; ++preparation) {
        match.InitializeCurrentEvent(group.front());
        // The set compares pointers, so a size of 12 means that no horse was drawn twice.
        ASSERT_EQ(std::set(event.horses.begin(), event.horses.end()).size(), 12u);
        EXPECT_EQ(event.horses.back(), group.front());
        EXPECT_EQ(MatchManager::GetHorseList(event.horses).size(), 11u);
        EXPECT_EQ(event.numHorses, 12);
        EXPECT_EQ(event.horses.front()->group, 2);
        event.numHorses = 3;  // As a qualifying round leaves it.
    }
}

TEST(EventsManager, ARandomCopyKeepsTheRulesAndTakesAnyGroundsAndCourses) {
    const EventsManager& catalogue = EventsManager::instance();
    const MatchEvent& base = *catalogue.eventsList.back();
    std::set<std::string> seen;
    // There are 24 combinations; if the draws are even, the chance that 400 of them miss one is
    // about one in a million.
    for (int draw = 0; draw < 400; ++draw) {
        const MatchEventPtr copy = catalogue.GetRandomCopyEvent(base, true);
        ASSERT_EQ(std::tie(copy->name, copy->cost, copy->prize, copy->obstaculoAltura, copy->baseGroup),
                  std::tie(base.name, base.cost, base.prize, base.obstaculoAltura, base.baseGroup));
        seen.insert(copy->sceneName + copy->eventObjectName + copy->eventObjectCurseName +
                    copy->eventObjectCurseNameF2);
    }
    EXPECT_EQ(seen.size(), 6u * 2 * 2);
}

TEST(JumpHeight, LiesInTheRangeThatAttributesAndStaminaGive) {
    struct Case {
        RunAttributes horse;
        float stamina, lowest, highest;
    };
    for (const auto& [horse, stamina, lowest, highest] : {Case{{80, 100, 100, 100, 100}, 1, 4.916f, 5.42f},
                                                          {{80, 100, 100, 70, 70}, 1, 4.228f, 5.12f},
                                                          {{80, 100, 75, 110, 110}, 1, 4.655f, 5.159f},
                                                          {{80, 100, 100, 100, 100}, 0.5f, 2.954f, 3.38f}}) {
        std::vector<float> heights(3000);
        for (float& height : heights) height = DrawJumpHeight(horse, {}, stamina, 1.5f);
        // Checked from both sides: no height may pass the limit by more than rounding, and one
        // must come within 0.03 of it, so a range that is too narrow fails as well.
        EXPECT_THAT(std::ranges::min(heights), AllOf(Ge(lowest - 0.001f), Le(lowest + 0.03f)));
        EXPECT_THAT(std::ranges::max(heights), AllOf(Ge(highest - 0.03f), Le(highest + 0.001f)));
    }
}

TEST(SimulatedRuns, AddFaultsToEveryThirdRunAndToAnOutclassedHorse) {
    Horse flawless("1", "", "", 1);
    flawless.impulse = flawless.stamina = flawless.mindfulness = 200;
    // One object makes all the draws, because the count that picks out every third run has to
    // carry over from horse to horse.
    SimulatedRuns runs;
    for (int number = 1; number <= 30; ++number) {
        flawless.group = number > 15 ? 2 : 1;
        flawless.eventData = std::make_shared<HorseEventData>();
        runs.Draw(flawless, {.baseGroup = 1});
        // From run 16 the horse is one group above the event, which costs 3 faults. Run 18 is also
        // a third run, so it has 4 to 6 faults, of which 1 to 3 are extra.
        const int extra = flawless.eventData->faults - (flawless.group == 2 ? 3 : 0);
        // The second arm simply means zero; it is written as a range because both arms of the
        // conditional must have the same type.
        EXPECT_THAT(extra, number % 3 == 0 ? AllOf(Ge(1), Le(3)) : AllOf(Ge(0), Le(0))) << number;
        EXPECT_THAT(flawless.eventData->totalSeconds, AllOf(Ge(60), Le(79)));
    }
}

}  // namespace
}  // namespace Kestrune
