/*
 * Compares the animation's place in its cycle with the next expected footfall and plays one sound
 * as it is passed.
 */
#include "world/motion/footsteps.h"

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "player_data/sound/world_sound_manager.h"

namespace Kestrune {

void Footsteps::Update(const Animator* animator) {
    constexpr float kStartOfCycle = 0.2f;
    if (!animator) return;
    const float share = Repeat(animator->currentState().normalizedTime, 1);
    // After the last footfall the count waits for a new cycle; resetting at 0.8 would replay the
    // step at 0.25.
    if (_countFootSetp == _footfalls.size()) {
        if (share < kStartOfCycle) _countFootSetp = 0;
    } else if (share > _footfalls[_countFootSetp]) {
        ++_countFootSetp;
        PlayWorldSound(ESoundClipType::riderFootStep);
    }
}

}  // namespace Kestrune
