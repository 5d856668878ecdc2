#pragma once

#include <span>

#include "engine/audio/audio_source.h"

namespace Kestrune {

/// Makes the sources heard. Without one the game plays silently.
class AudioDevice {
public:
    struct Voice {
        int id;
        AudioClipPtr clip;
        float volume;
        float pitch;
        bool loop;
        bool paused;
    };

    virtual ~AudioDevice() = default;

    /// Starts the voices that are new, adjusts the known ones and stops those that are no longer listed.
    virtual void Sound(std::span<const Voice> voices) = 0;

    static inline AudioDevice* current = nullptr;
};

}  // namespace Kestrune
