/*
 * Works out one jump's height in stages: the best the horse can do, less a partly random
 * percentage, less what tiredness takes, plus luck.
 */
#include "competitions/jumping/jump_height.h"

#include <algorithm>

#include "engine/core/random.h"
#include "player_data/horse/horse.h"

namespace Kestrune {
namespace {

constexpr float kWorstForm = 80;  ///< Lower fitness or morale counts as this.
constexpr float kHeightPerImpulse = 0.068f;
constexpr float kHeightPerFitness = 0.015f;
// Percent of the height.
constexpr float kLossPerFocus = 0.2f, kSpreadPerMorale = 0.4f, kLeastSpread = 2;

float Shortfall(float form) {
    return Horse::MAX_ATTR - std::clamp(form, kWorstForm, Horse::MAX_ATTR);
}

}  // namespace

float DrawJumpHeight(const RunAttributes& horse, const JumpTuning& tuning, float stamina, float staminaImpact) {
    const float best = tuning.saltoBase + (horse.impulse - Horse::MIN_ATTR) * kHeightPerImpulse -
                       Shortfall(horse.condition) * kHeightPerFitness;
    const float leastLoss = (Horse::MAX_ATTR - horse.mind) * kLossPerFocus;
    const float loss = leastLoss + Random::Value() * (Shortfall(horse.confidence) * kSpreadPerMorale + kLeastSpread);
    const float fresh = best - best * loss / 100;
    // With a base of 2.5 and a fresh height of 4.5, stamina 0.5 and an impact of 0.5 take 0.25 * 2
    // = 0.5, which leaves 4.0 before luck.
    return fresh - (1 - stamina) * staminaImpact * (fresh - tuning.saltoBase) +
           Random::Range(tuning.extraMin, tuning.extraMax);
}

}  // namespace Kestrune
