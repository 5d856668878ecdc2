#pragma once

namespace Kestrune {

/// What a horse brings to one run, with the bonuses of tack and facilities.
struct RunAttributes {
    float stamina = 0;
    float impulse = 0;
    float mind = 0;
    float confidence = 0;
    float condition = 0;
};

struct JumpTuning {
    float saltoBase = 2.5f;                   ///< The height of a jump without any impulse, in units.
    float extraMin = -0.2f, extraMax = 0.2f;  ///< Luck, added to every jump.
};

/// Draws the height of one jump. Impulse and fitness give it, want of focus and morale take a share off it, and lost
/// stamina (`stamina` is 1 when fresh) takes `staminaImpact` times its share of all that is above the base.
float DrawJumpHeight(const RunAttributes& horse, const JumpTuning& tuning, float stamina, float staminaImpact);

}  // namespace Kestrune
