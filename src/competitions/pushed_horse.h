#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class AudioSource;
class HorseAnimHelper;

/// A horse ridden by its "push", a throttle that stays where the rider leaves it. It sits on a root object, where the
/// `HorseAnimHelper`s below find it.
class PushedHorse : public Component {
public:
    Ref<HorseAnimHelper> animHelper;  ///< Of the horse's body.
    Ref<AudioSource> audioHorse;      ///< The loop of hoofbeats.
    Ref<AudioSource> audioJump;

    float pushMin = 2;  ///< Once the horse moves.
    float pushMaximo = 42;
    float pushIdeal = 30;     ///< A jump pulls the speed toward this push.
    float speedFator = 1.5f;  ///< Units a second for each unit of push.

    float push() const { return _push; }
    float speed() const { return _speed; }
    bool isJumping() const;

protected:
    /// One frame of more or less push, by the sign of `input`. A horse in a jump takes no notice.
    void Urge(float input);
    /// The speed that the push gives now.
    float SpeedOfPush() const;
    void UpdateSound();

    float _push = 0;
    float _speed = 0;
};

}  // namespace Kestrune
