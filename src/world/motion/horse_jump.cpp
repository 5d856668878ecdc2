/*
 * Follows a jump from its trigger to the landing by watching the horse animator's state.
 */
#include "world/motion/horse_jump.h"

#include "world/motion/horse_animators.h"

namespace Kestrune {

bool HorseJump::IsPossible(float speed, float groundPitch) {
    constexpr float kLeastSpeed = 21, kSteepestFall = 35, kSteepestRise = 345;
    // A pitch of 350 is a rise of 10 degrees and passes; 340 is one of 20 and fails.
    return speed >= kLeastSpeed && (groundPitch <= kSteepestFall || groundPitch >= kSteepestRise);
}

void HorseJump::Begin(HorseAnimators& animators) {
    _isJumping = animators.horseAnimator != nullptr;
    _jumpingStarted = false;
    animators.SetTrigger("Ajump");
}

bool HorseJump::Continue(const Animator* horse) {
    if (horse && horse->currentState().IsName("Base.jumping")) {
        // The trigger may take a few frames to act, so being outside "Base.jumping" means landed
        // only after the state has been seen once.
        _jumpingStarted = true;
    } else if (_jumpingStarted || !horse) {
        End();
    }
    return _isJumping;
}

}  // namespace Kestrune
