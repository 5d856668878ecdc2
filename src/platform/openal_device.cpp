/*
 * Plays the game's voices through OpenAL, with one source for each voice id and one shared buffer
 * for each clip. Sound takes the whole list of voices on each call and matches the sources to it,
 * while BufferOf decodes a clip when a voice first needs it. Buffers stay until the destructor, so
 * a clip heard again is not decoded anew.
 */
#include "platform/openal_device.h"

#include "engine/core/log.h"

namespace Kestrune {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) return std::make_unique<OpenAlDevice>(device, nullptr);
    Log::Warning("No sound device was found, so the game plays silently");
    return nullptr;
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes)
    : _device(device), _context(alcCreateContext(device, attributes)) {
    if (alcMakeContextCurrent(_context) && _context) current = this;
}

OpenAlDevice::~OpenAlDevice() {
    current = nullptr;
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source, and both need the context current.
    for (const auto& [voice, source] : _sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlDevice::Sound(std::span<const Voice> voices) {
    std::erase_if(_sources, [&](const auto& entry) {
        if (std::ranges::count(voices, entry.first, &Voice::id) > 0) return false;
        alDeleteSources(1, &entry.second);
        return true;
    });

    constexpr float kLowestPitch = 0.01f;
    for (const Voice& voice : voices) {
        ALuint& source = _sources[voice.id];
        // A new map entry starts at 0, which marks a voice without a source.
        if (source == 0) {
            alGenSources(1, &source);
            alSourcei(source, AL_BUFFER, ALint(BufferOf(voice.clip)));
        }
        alSourcef(source, AL_GAIN, std::max(voice.volume, 0.f));
        alSourcef(source, AL_PITCH, std::max(voice.pitch, kLowestPitch));
        alSourcei(source, AL_LOOPING, voice.loop);

        // A voice that has played out reads AL_STOPPED and is not started again while its id stays
        // in the list.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (voice.paused && state == AL_PLAYING) alSourcePause(source);
        if (!voice.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    }
}

ALuint OpenAlDevice::BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = _buffers[clip];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = clip->Decode();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    }
    return buffer;
}

}  // namespace Kestrune
