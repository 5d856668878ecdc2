/*
 * Keeps the entries of one race and a bounded recording of each horse's motion and jumps. The
 * recording is made on first use, whether or not StartReplayData was called, and the removal
 * methods take from its front, which frees room for later samples.
 */
#include "competitions/cross_country/cross_event_bracket.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace Kestrune {
namespace {

constexpr float kSampleSeconds = 1;
constexpr std::size_t kMostSamples = 250, kMostJumps = 160;

template <class T>
void RemoveFirst(std::vector<T>& list) {
    if (!list.empty()) list.erase(list.begin());
}

}  // namespace

void CrossEventHorse::StartReplayData() {
    eventReplay = CrossEventReplay();
    // Counts as the last sample, so the first real one comes a second later: after a start at
    // 12.0, 12.5 is dropped and 13.0 is kept.
    lastTimeReplayReg = Time::time();
}

void CrossEventHorse::AddReplayReg(float aTime, float aSpeed, Vec3 aPos, float aAnimatorSpeed, float aSpeedVar,
                                   float aRotVar) {
    if (!eventReplay) eventReplay = CrossEventReplay();
    // aTime is compared with a mark taken from Time::time(), so callers must pass times of that
    // same clock.
    if (aTime < lastTimeReplayReg + kSampleSeconds || eventReplay->regs.size() >= kMostSamples) return;
    // Follows the field order of CrossEventReplayReg, not that of the parameters. Four of the
    // values are floats, so a swap would still compile.
    eventReplay->regs.push_back({aRotVar, aSpeedVar, aAnimatorSpeed, aSpeed, aPos});
    lastTimeReplayReg = Time::time();
}

void CrossEventHorse::RemoveFirstReplayReg() {
    if (eventReplay) RemoveFirst(eventReplay->regs);
}

void CrossEventHorse::AddReplayJump(float aTime) {
    if (!eventReplay) eventReplay = CrossEventReplay();
    if (eventReplay->jumpTimes.size() < kMostJumps) eventReplay->jumpTimes.push_back(aTime);
}

void CrossEventHorse::RemoveFirstReplayJumpReg() {
    if (eventReplay) RemoveFirst(eventReplay->jumpTimes);
}

void CrossEventBracket::Enter(HorsePtr horse, bool isPlayerHorse) {
    CrossEventHorse& entry = *horses.emplace_back(std::make_shared<CrossEventHorse>());
    entry.horse = std::move(horse);
    entry.isPlyerHorse = isPlayerHorse;
}

CrossEventHorsePtr CrossEventBracket::GetPlayerCrossEventHorse() const {
    const auto found = std::ranges::find(horses, true, &CrossEventHorse::isPlyerHorse);
    return found == horses.end() ? nullptr : *found;
}

std::string CrossEventBracket::GetHorsesNames() const {
    std::string names;
    for (const CrossEventHorsePtr& entry : horses) {
        // Escaped before the colour tags are added, so that markup in a name is shown as text
        // while these tags still work.
        const std::string name = Text::Escape(entry->horse->name);
        names += (entry->isPlyerHorse ? "<color=yellow>" + name + "</color>" : name) + "\n";
    }
    return names;
}

}  // namespace Kestrune
