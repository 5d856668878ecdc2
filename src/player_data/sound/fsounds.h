#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Kestrune {

enum class ESoundType {
    music,
    click,
    click2,
    fx,
    gamePlay,
    victory,
    loss,
    strike,
    block,
    workoutFinish,
    coachMsg,
    clip3,
    clipExtra,
};

/// Plays the interface's sounds, one at a time. It outlives scenes.
class FSounds : public Component {
public:
    /// The first player found. Where there is none, a silent one is made.
    static FSounds& instance();

    AudioClipPtr clipCLick, clipClick2, clipClick3, clipMusic, clipGamePlay, clipFx, clipVictory, clipLoss;
    std::vector<AudioClipPtr> strike;  ///< One is drawn at each play.
    AudioClipPtr clipBlock, clipWorkoutFinish, clipCoachMsg, clipExtra;
    Ref<AudioSource> as1, as2, as3, as4;

    /// Every type plays on `as1` and cuts off the sound before it.
    void PlaySound(ESoundType aType);
    /// Stops whatever is playing, of any type.
    void StopSound(ESoundType aType);
    AudioSource* GetAudioSource(ESoundType aType) const;

    void Awake() override;

private:
    AudioClipPtr ClipOf(ESoundType type) const;
};

}  // namespace Kestrune
