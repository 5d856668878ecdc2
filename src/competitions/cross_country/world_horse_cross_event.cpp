/*
 * Sets up a knockout event and takes it from quarter-finals to final, along with its clock and its
 * pause state. CloneAndSetup turns a template into an event with the player's horse and drawn
 * rivals in brackets. A bracket's horseWinners must be filled, by a race or by SimulateBracket,
 * before FillNextPhaseBrackets builds the next round from them, and currentPhase must already name
 * that next round. GetPhaseBrackets uses the same phase to choose the brackets in play.
 */
#include "competitions/cross_country/world_horse_cross_event.h"

#include <algorithm>

#include "competitions/rivals.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "player_data/horse/horse_ring.h"

namespace Kestrune {
namespace {

constexpr int kQuarters = 4;
constexpr float kLuck = 30;  // the most that the draw adds to power and stamina

// Only the horse and the player flag go on. Each winner is entered anew, so the times and results
// of the old round stay with the old entry.
CrossEventBracketPtr CreateWinnersBracket(const CrossEventBracket& aBracketA, const CrossEventBracket& aBracketB) {
    auto next = std::make_shared<CrossEventBracket>();
    for (const CrossEventBracket* bracket : {&aBracketA, &aBracketB}) {
        for (const CrossEventHorsePtr& winner : bracket->horseWinners) next->Enter(winner->horse, winner->isPlyerHorse);
    }
    return next;
}

}  // namespace

std::vector<CrossEventPtr> WorldHorseCrossEvent::CreateDefautlEvents() {
    return {std::make_shared<WorldHorseCrossEvent>(1, ECrossEventType::elimination,
                                                   ECrossEventControlType::partialPlayerControl, 16, 2.f, 20, 1)};
}

CrossEventPtr WorldHorseCrossEvent::GetEventbyId(int aId) {
    // The events are built afresh on each call, so changing the one returned does not alter the
    // defaults.
    for (const CrossEventPtr& event : CreateDefautlEvents()) {
        if (event->id == aId) return event;
    }
    return nullptr;
}

CrossEventPtr WorldHorseCrossEvent::CloneAndSetup(const WorldHorseCrossEvent& aEvent, HorsePtr aPlayerHorse) {
    auto event =
        std::make_shared<WorldHorseCrossEvent>(aEvent.id, aEvent.eventType, aEvent.controlType, aEvent.numHorses,
                                               aEvent.timePenalty, aEvent.coinsPrize, aEvent.gemsPrize);
    event->playerHorse = aPlayerHorse;
    // The player's horse, which must not be null, counts as one of numHorses: for 16, 15 rivals
    // are drawn, and its id is left out of the draw.
    std::vector<HorsePtr> field = GetRandomHorses(aPlayerHorse->group, aEvent.numHorses - 1, aPlayerHorse->id);
    // Standing at the front puts the player in the first quarter bracket, and so in the first
    // semi-final if it qualifies.
    field.insert(field.begin(), aPlayerHorse);

    if (aEvent.eventType != ECrossEventType::elimination) {
        // The bracket is only a helper that makes the entries. They live on in horsesList, and no
        // quarter brackets are made.
        CrossEventBracket all;
        for (const HorsePtr& horse : field) all.Enter(horse, horse->id == aPlayerHorse->id);
        event->horsesList = all.horses;
        return event;
    }
    // At least 1, because the remainder below cannot be taken by 0. For 16 horses the size is 4,
    // and new brackets open at 0, 4, 8 and 12. The number should divide by four: 18 would open a
    // fifth bracket, which no semi-final takes in.
    const std::size_t bracketSize = std::max(1, aEvent.numHorses / kQuarters);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i % bracketSize == 0) event->quarterbrackets.push_back(std::make_shared<CrossEventBracket>());
        const bool isPlayerHorse = field[i]->id == aPlayerHorse->id;
        if (!isPlayerHorse) Rivals::LendTack(*field[i]);
        event->quarterbrackets.back()->Enter(field[i], isPlayerHorse);
    }
    return event;
}

std::vector<HorsePtr> WorldHorseCrossEvent::GetRandomHorses(int aGroup, int aNum, std::string_view aIdOut) {
    // The list is narrowed before the draw, so a horse that is filtered out does not use up one of
    // the aNum places.
    return Rivals::Draw(GetHorseList(Rivals::OfGroup(aGroup)), aNum, aIdOut);
}

std::vector<HorsePtr> WorldHorseCrossEvent::GetHorseList(std::vector<HorsePtr> aLista) {
    return NotOwned(aLista);
}

// The winners per bracket come from whole-number division: 16 / 4 / 2 gives 2, while fewer than 8
// horses give 0.
WorldHorseCrossEvent::WorldHorseCrossEvent(int aId, ECrossEventType aType, ECrossEventControlType aControlType,
                                           int aNumHorses, float /*aTimePenaly*/, int aCoinsPrize, int aGemsPrize)
    : id(aId),
      eventType(aType),
      controlType(aControlType),
      numHorses(aNumHorses),
      numWinnersPerBracket(aNumHorses / kQuarters / 2),
      coinsPrize(aCoinsPrize),
      gemsPrize(aGemsPrize) {}

void WorldHorseCrossEvent::Restart(ECrossEventState state) {
    _startTime = Time::time();
    _totalTime = 0;
    eventState = state;
}

void WorldHorseCrossEvent::StartEvent() {
    Restart(ECrossEventState::started);
    Log::Info("Event Started");
}

void WorldHorseCrossEvent::PauseEvent() {
    // A second pause would store paused as the state to return to, and UnPauseEvent could then no
    // longer leave it.
    if (eventState == ECrossEventState::paused) return;
    stateBeforePause = eventState;
    eventState = ECrossEventState::paused;
    Time::timeScale = 0;
}

void WorldHorseCrossEvent::UnPauseEvent() {
    // Relies on an earlier PauseEvent, which is what stores the state to go back to.
    eventState = stateBeforePause;
    Time::timeScale = 1;
}

void WorldHorseCrossEvent::AddTime() {
    // Meant for one call a frame, as a second one would count the same frame twice.
    _totalTime += Time::deltaTime();
}

bool WorldHorseCrossEvent::CanHorseMove() const {
    return eventState == ECrossEventState::started || eventState == ECrossEventState::ended;
}

std::vector<CrossEventBracketPtr> WorldHorseCrossEvent::GetPhaseBrackets() const {
    // Any phase other than the first two is taken as the final, and the list is empty until that
    // bracket exists.
    if (currentPhase == kQuarterPhase) return quarterbrackets;
    if (currentPhase == kSemiPhase) return semibrackets;
    if (finalbracket) return {finalbracket};
    return {};
}

CrossEventBracketPtr WorldHorseCrossEvent::GetPlayerBracket() const {
    for (const CrossEventBracketPtr& bracket : GetPhaseBrackets()) {
        if (bracket->GetPlayerCrossEventHorse()) return bracket;
    }
    // Null tells that the player has no horse in the present round, for instance after being
    // knocked out.
    return nullptr;
}

void WorldHorseCrossEvent::SimulateBracket(CrossEventBracket& aBracket) {
    struct Scored {
        CrossEventHorsePtr entry;
        float score;
    };
    std::vector<Scored> ranking;
    for (const CrossEventHorsePtr& entry : aBracket.horses) {
        // A horse with impulse 40 and stamina 50 scores from 90 to 120, so luck cannot carry it
        // past a rival whose sum is over 120.
        const float form = float(entry->horse->impulse + entry->horse->stamina);
        ranking.push_back({entry, Random::Range(form, form + kLuck)});
    }
    // Each score is drawn once before sorting. Drawing inside the comparison would give the sort
    // contradictory answers.
    std::ranges::stable_sort(ranking, std::ranges::greater(), &Scored::score);

    aBracket.horseWinners.clear();
    // All start as losers and the better half is moved out, so no entry is in both lists. Winners
    // stand best first, while losers keep their order of entry. Five horses would give two
    // winners.
    aBracket.horseLosers = aBracket.horses;
    for (std::size_t place = 0; place < ranking.size() / 2; ++place) {
        aBracket.horseWinners.push_back(ranking[place].entry);
        std::erase(aBracket.horseLosers, ranking[place].entry);
    }
}

void WorldHorseCrossEvent::FillNextPhaseBrackets() {
    if (currentPhase == kSemiPhase) {
        // Cleared before the check, so that too few quarter brackets leave no semi-finals from an
        // earlier filling.
        semibrackets.clear();
        if (quarterbrackets.size() < kQuarters) return;
        semibrackets = {CreateWinnersBracket(*quarterbrackets[0], *quarterbrackets[1]),
                        CreateWinnersBracket(*quarterbrackets[2], *quarterbrackets[3])};
    } else if (semibrackets.size() >= 2) {
        // With fewer than two semi-finals this is skipped and finalbracket stays as it was.
        finalbracket = CreateWinnersBracket(*semibrackets[0], *semibrackets[1]);
    }
}

CrossEventHorsePtr WorldHorseCrossEvent::GetWinner() const {
    // Relies on horseWinners being in finishing order, and gives null until the final has a
    // winner.
    return finalbracket && !finalbracket->horseWinners.empty() ? finalbracket->horseWinners.front() : nullptr;
}

}  // namespace Kestrune
