#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Kestrune {

enum class ESoundClipType {
    none,
    button1,
    button2,
    buttonCancel,
    buttonSelection,
    panelMove,
    actionPointSelected,
    actionPointArrive,
    canvasOptionShow,
    msgAndWorldMenuShow,
    worldModeChange,
    riderFootStep,
    levelUP = 13,
};

/// Plays the farm's sounds on the audio sources of its object and children, so that they can overlap. It outlives
/// scenes.
class WorldSoundManager : public Component {
public:
    static inline Ref<WorldSoundManager> instance;

    AudioClipPtr button1, button2, buttonCancel, buttonSelection, panelMove, actionPointSelected, actionPointArrive,
        canvasOptionShow, msgAndWorldMenuShow, worldModeChange, riderFootStep, levelUp;

    /// On the first free source; when all are busy the sound is dropped.
    void Play(ESoundClipType aClipType);

    void Awake() override;
    void Start() override;

private:
    AudioClipPtr ClipOf(ESoundClipType type) const;

    std::vector<Ref<AudioSource>> _audioSources;
};

/// Plays through the world's sound player, when there is one.
void PlayWorldSound(ESoundClipType type);

}  // namespace Kestrune
