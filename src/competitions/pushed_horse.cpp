#include "competitions/pushed_horse.h"

#include "competitions/horse_anim_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "world/motion/hoof_effects.h"

namespace Kestrune {
namespace {

constexpr float kPushPerSecond = 10;
constexpr float kJumpSpeedShare = 0.75f;
constexpr float kSoftestHooves = 0.2f;

}  // namespace

bool PushedHorse::isJumping() const {
    return animHelper && animHelper->isJumping();
}

void PushedHorse::Urge(float input) {
    if (input == 0 || isJumping()) return;
    _push += (input > 0 ? kPushPerSecond : -kPushPerSecond) * Time::deltaTime();
}

float PushedHorse::SpeedOfPush() const {
    return speedFator * (isJumping() ? (_push + pushIdeal) / 2 * kJumpSpeedShare : _push);
}

void PushedHorse::UpdateSound() {
    const float share = isJumping() ? 0 : _speed / (speedFator * pushMaximo);
    UpdateHoofSound(audioHorse, share);
    if (audioHorse) audioHorse->volume = share * (1 - kSoftestHooves) + kSoftestHooves;
}

}  // namespace Kestrune
