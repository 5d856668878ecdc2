#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace Kestrune {
namespace {

int voicesBegun = 0;

}  // namespace

void AudioSource::Play() {
    const bool resumes = _paused && std::ranges::any_of(_voices, [this](const Voice& voice) {
                             return !voice.oneShot && voice.clip == clip;
                         });
    _paused = false;
    if (resumes) return;
    std::erase_if(_voices, [](const Voice& voice) { return !voice.oneShot; });
    Begin(clip, 1, /*oneShot=*/false);
}

void AudioSource::Stop() {
    _voices.clear();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
}
void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
    Begin(std::move(sound), volumeScale, /*oneShot=*/true);
}

bool AudioSource::isPlaying() const {
    return !_paused && !_voices.empty();
}

void AudioSource::Begin(AudioClipPtr sound, float volumeScale, bool oneShot) {
    if (sound && isActiveAndEnabled()) _voices.push_back({++voicesBegun, std::move(sound), volumeScale, oneShot});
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
        const auto loops = [source](const Voice& voice) { return source->loop && !voice.oneShot; };
        std::erase_if(source->_voices,
                      [&](const Voice& voice) { return !loops(voice) && voice.position >= voice.clip->seconds; });
        for (Voice& voice : source->_voices) {
            if (!source->_paused) voice.position += Time::unscaledDeltaTime() * source->pitch;
            if (!AudioDevice::current) continue;
            sounding.push_back({voice.id, voice.clip, source->volume * voice.volumeScale, source->pitch, loops(voice),
                                source->_paused});
        }
    }
    if (AudioDevice::current) AudioDevice::current->Sound(sounding);
}

}  // namespace Kestrune
