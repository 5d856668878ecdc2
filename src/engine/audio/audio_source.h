#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Kestrune {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound in Ogg Vorbis, decoded only when a device plays it.
class AudioClip {
public:
    /// By resource path: "ui/click" is `assets/sounds/ui/click.ogg`. Throws `AssetError`.
    static AudioClipPtr Load(std::string_view path);

    /// Interleaved channels.
    std::vector<std::int16_t> Decode() const;

    std::string name;
    float seconds = 0;
    int channels = 1;
    int sampleRate = 0;

private:
    std::string _ogg;
};

/// Plays a clip, without a place in space. It keeps its own time, so it behaves the same with no sound device.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// From the start, or on from where it was paused.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

    /// How many sounds have begun in this run.
    static int soundsBegun();
    /// For the main loop: moves every source on and tells the device, if there is one.
    static void StepAll();

private:
    struct Voice {
        int id;
        AudioClipPtr clip;
        float position = 0;  ///< Seconds into the clip.
    };

    std::optional<Voice> _voice;
    bool _paused = false;
};

}  // namespace Kestrune
