/*
 * Switches a horse's dust and hoof sound to suit its speed, and does nothing for an effect that is
 * null.
 */
#include "world/motion/hoof_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"

namespace Kestrune {

void UpdateDust(ParticleSystem* dust, float normalisedSpeed) {
    constexpr float kDustySpeed = 0.55f;
    const bool dusty = normalisedSpeed > kDustySpeed;
    // Acts on a change alone, so running dust is not started again in each call.
    if (!dust || dust->isPlaying() == dusty) return;
    dusty ? dust->Play() : dust->Stop();
}

void UpdateHoofSound(AudioSource* hooves, float normalisedSpeed) {
    if (!hooves) return;
    if (normalisedSpeed <= 0) return hooves->Stop();
    if (!hooves->isPlaying()) hooves->Play();
    hooves->pitch = normalisedSpeed;
}

}  // namespace Kestrune
