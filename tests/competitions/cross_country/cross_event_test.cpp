/*
 * Checks a cross-country event from its draw to its winner, and the pausing, name list and replay
 * that go with it. EventFor sets up event 1 for a given horse, with four opening brackets.
 * Brackets are then simulated without a race, and their winners fill the next phase until the
 * final gives a winner. Tests that need exact strengths or names build a bracket by hand instead.
 */
#include <set>

#include "competitions/cross_country/world_horse_cross_event.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using testing::ElementsAre;

HorsePtr Catalogued(int id) {
    return DefaultHorses::instance().GetHorseById(std::to_string(id));
}

// Takes for granted that event 1 exists; an unknown id gives null, as the first test shows for 2.
CrossEventPtr EventFor(HorsePtr horse) {
    return WorldHorseCrossEvent::CloneAndSetup(*WorldHorseCrossEvent::GetEventbyId(1), std::move(horse));
}

// Lets the horses of two lists of entries be compared in order, even where the entries themselves
// are different objects.
std::vector<HorsePtr> HorsesOf(const std::vector<CrossEventHorsePtr>& entries) {
    std::vector<HorsePtr> horses;
    for (const CrossEventHorsePtr& entry : entries) horses.push_back(entry->horse);
    return horses;
}

TEST(CrossEvent, DrawsFifteenDifferentSaddledRivalsOfTheGroupThatThePlayerDoesNotOwn) {
    EXPECT_EQ(WorldHorseCrossEvent::GetEventbyId(2), nullptr);
    // The player owns the first horses of the catalogue and enters with number 30, so neither
    // those nor 30 may be drawn as rivals.
    for (int id = 1; id <= ProfileData::MAX_HORSES; ++id) ProfileData::instance().horses.push_back(Catalogued(id));
    const CrossEventPtr event = EventFor(Catalogued(30));

    // An assertion, because the next lines index the brackets and could not go on without them.
    ASSERT_EQ(event->quarterbrackets.size(), 4);
    EXPECT_EQ(event->GetPlayerBracket(), event->quarterbrackets[0]);
    EXPECT_TRUE(event->quarterbrackets[0]->horses[0]->isPlyerHorse);
    // A set drops duplicates, so its size shows whether all rivals differ: four brackets of four
    // make 16 entries, less the player's own, 15.
    std::set<int> rivals;
    for (const CrossEventBracketPtr& bracket : event->quarterbrackets) {
        EXPECT_EQ(bracket->horses.size(), 4);
        for (const CrossEventHorsePtr& entry : bracket->horses) {
            if (entry->isPlyerHorse) continue;
            rivals.insert(std::stoi(entry->horse->id));
            EXPECT_TRUE(entry->horse->wornSaddle);
        }
    }
    EXPECT_EQ(rivals.size(), 15);
    // Ids 21 to 43 without 30 leave 22 horses for the 15 places.
    EXPECT_THAT(rivals, testing::Each(testing::AllOf(testing::Gt(20), testing::Le(43), testing::Ne(30))));
}

TEST(CrossEvent, AnUnracedBracketSendsOnItsBetterHalfBestFirst) {
    // Farther apart than luck can make up.
    CrossEventBracket bracket;
    // The better half is 160 and then 120, the entries 3 and 1. The losers follow in the same
    // order, 40 and then 0.
    for (int impulse : {40, 120, 0, 160}) {
        bracket.Enter(std::make_shared<Horse>("1", "Ada", EHorseRace::ANGLO, 2), false);
        bracket.horses.back()->horse->impulse = impulse;
    }
    // Copied before the simulation, so that the expected places hold even if the bracket's own
    // list is reordered.
    const auto entries = bracket.horses;
    WorldHorseCrossEvent::SimulateBracket(bracket);
    EXPECT_THAT(bracket.horseWinners, ElementsAre(entries[3], entries[1]));
    EXPECT_THAT(bracket.horseLosers, ElementsAre(entries[0], entries[2]));

    // Half of one is rounded down to no winner, so a lone horse loses. The bracket has been
    // simulated before, which also shows that the old winners and losers are cleared.
    bracket.horses.resize(1);
    WorldHorseCrossEvent::SimulateBracket(bracket);
    EXPECT_THAT(bracket.horseWinners, testing::IsEmpty());
    EXPECT_THAT(bracket.horseLosers, ElementsAre(entries[0]));
}

TEST(CrossEvent, EachPhaseIsFilledWithFreshEntriesForTheWinnersOfTheLast) {
    const CrossEventPtr event = EventFor(Catalogued(1));
    // Each round races the phase before the one named. The 16 entries of the first phase leave
    // eight winners to enter phase 2.
    for (int phase : {2, 3}) {
        std::vector<CrossEventHorsePtr> winners, entered;
        for (const CrossEventBracketPtr& bracket : event->GetPhaseBrackets()) {
            // Marks the old entries, so that the check below fails if they are carried over
            // instead of being made afresh.
            for (const CrossEventHorsePtr& entry : bracket->horses) entry->ended = true;
            event->SimulateBracket(*bracket);
            winners.insert(winners.end(), bracket->horseWinners.begin(), bracket->horseWinners.end());
        }
        // Set before the filling, and from here on GetPhaseBrackets returns the brackets of the
        // new phase.
        event->currentPhase = phase;
        event->FillNextPhaseBrackets();
        for (const CrossEventBracketPtr& bracket : event->GetPhaseBrackets()) {
            entered.insert(entered.end(), bracket->horses.begin(), bracket->horses.end());
        }
        EXPECT_EQ(HorsesOf(entered), HorsesOf(winners));
        EXPECT_TRUE(std::ranges::none_of(entered, &CrossEventHorse::ended));
        // Filling the final does not decide it; a winner exists only after the final has been
        // simulated.
        EXPECT_EQ(event->GetWinner(), nullptr);
    }
    event->SimulateBracket(*event->finalbracket);
    EXPECT_EQ(event->GetWinner(), event->finalbracket->horseWinners.at(0));
}

TEST(CrossEvent, ASecondPauseChangesNothing) {
    const CrossEventPtr event = EventFor(Catalogued(1));
    event->StartEvent();
    event->PauseEvent();
    // If the second pause saved the paused state as the one to return to, the event would stay
    // paused and the time scale would not come back to 1.
    event->PauseEvent();
    EXPECT_FALSE(event->CanHorseMove());
    event->UnPauseEvent();
    EXPECT_EQ(event->eventState, ECrossEventState::started);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST(CrossEvent, NamesAreShownLiterally) {
    CrossEventBracket bracket;
    // Read as markup, this name would end the yellow that marks the player, and the next would
    // turn red. Only the yellow tag may take effect; both names must appear as written.
    bracket.Enter(std::make_shared<Horse>("1000", "</color>Ada", EHorseRace::ANGLO, 2), true);
    bracket.Enter(std::make_shared<Horse>("1001", "<color=red>Bo", EHorseRace::ANGLO, 2), false);
    auto& text = Object::Create("Names").Add<Text>();
    text.text = bracket.GetHorsesNames();
    EXPECT_THAT(text.text, testing::StartsWith("<color=yellow>"));
    EXPECT_EQ(text.plainText(), "</color>Ada\n<color=red>Bo\n");
}

TEST(CrossEvent, AReplayKeepsOneSampleASecondUpToItsLimits) {
    CrossEventHorse entry;
    entry.StartReplayData();
    // Less than a second has passed since the start, so no sample is kept.
    entry.AddReplayReg(0.9f, 1, {}, 1, 1, 1);
    EXPECT_FALSE(entry.HasReplay());
    for (int i = 1; i <= 300; ++i) {
        entry.AddReplayReg(float(i), float(i), {}, 1, 1, 1);
        entry.AddReplayJump(float(i));
    }
    // One entry is removed from each list, so the sizes below stand for limits of 250 samples and
    // 160 jumps.
    entry.RemoveFirstReplayReg();
    entry.RemoveFirstReplayJumpReg();
    EXPECT_EQ(entry.eventReplay->regs.size(), 249);
    // Sample 1 was removed, so 2 comes first: a full list refuses new samples. Had it dropped the
    // oldest of the 300 instead, 52 would be first.
    EXPECT_EQ(entry.eventReplay->regs[0]._speed, 2);
    EXPECT_EQ(entry.eventReplay->jumpTimes.size(), 159);
}

}  // namespace
}  // namespace Kestrune
