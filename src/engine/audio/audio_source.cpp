/*
 * Keeps each source's playback on its own clock and reports it to the device. Playing gives a
 * source a numbered voice, stopping or disabling drops it, and the step ends, advances and lists
 * the voices of enabled sources.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace Kestrune {
namespace {

int voicesBegun = 0;

}  // namespace

void AudioSource::Play() {
    // The pause is cleared in any case, but only a paused voice with the same clip goes on.
    // Otherwise a new id marks a fresh start.
    if (std::exchange(_paused, false) && _voice && _voice->clip == clip) return;
    _voice.reset();
    if (clip && isActiveAndEnabled()) _voice = Voice{++voicesBegun, clip};
}

void AudioSource::Stop() {
    _voice.reset();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
}
void AudioSource::UnPause() {
    _paused = false;
}

bool AudioSource::isPlaying() const {
    return !_paused && _voice;
}

int AudioSource::soundsBegun() {
    return voicesBegun;
}

void AudioSource::OnEnable() {
    ActiveList<AudioSource>::Add(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    ActiveList<AudioSource>::Remove(this);
    Stop();
}

void AudioSource::StepAll() {
    std::vector<AudioDevice::Voice> sounding;
    for (AudioSource* source : ActiveList<AudioSource>::all()) {
        std::optional<Voice>& voice = source->_voice;
        // The end is tested before time moves on, so a voice that passes it is still listed in
        // that step and dropped in the next.
        if (voice && !source->loop && voice->position >= voice->clip->seconds) voice.reset();
        if (!voice) continue;
        if (!source->_paused) voice->position += Time::unscaledDeltaTime() * source->pitch;
        sounding.push_back({voice->id, voice->clip, source->volume, source->pitch, source->loop, source->_paused});
    }
    if (AudioDevice::current) AudioDevice::current->Sound(sounding);
}

}  // namespace Kestrune
