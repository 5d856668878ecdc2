#pragma once

#include <map>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_device.h"

namespace Kestrune {

/// Sound through OpenAL. It is the current audio device for as long as it lives.
class OpenAlDevice final : public AudioDevice {
public:
    /// The system's default output; none when there is no sound device.
    static std::unique_ptr<OpenAlDevice> Open();

    /// Takes over an open device.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes);
    ~OpenAlDevice() override;

    void Sound(std::span<const Voice> voices) override;

private:
    ALuint BufferOf(const AudioClipPtr& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<AudioClipPtr, ALuint> _buffers;
    std::map<int, ALuint> _sources;  ///< By voice.
};

}  // namespace Kestrune
