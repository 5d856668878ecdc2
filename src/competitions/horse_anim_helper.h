#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Animator;
class PushedHorse;

/// Drives the animator beside it, of a horse or of what moves with it, from the push of the `PushedHorse` on its root.
class HorseAnimHelper : public Component {
public:
    // The pushes from which each gait is shown.
    float pushStartWalk = 0.1f;
    float pushStartRuning = 10;
    float pushStartRuningFast = 43;
    /// The playback speed runs over this range across walking, and again across running.
    float animSpeedMin = 0.9f, animSpeedMax = 2;

    bool isJumping() const { return _isJumping; }
    /// The share of the present state's cycle that has played.
    float playbackTime() const { return _playbackTime; }

    /// True on the ground, and late enough in a jump to go straight into the next.
    bool CanJump() const;
    void SetJump();
    /// Forgets the gait and the jump, and stands still at once.
    void Setup();
    /// Degrees, positive when the way lies to the left.
    void SetAngleFromWayPoint(float degrees) { _angleFromWayPoint = degrees; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float GaitOf(float push) const;
    float PlaybackSpeedOf(float push) const;

    Ref<Animator> _anmtr;
    Ref<PushedHorse> _horse;
    float _playbackTime = 0;
    float _rotatK = 0.5f;  ///< Sent as "Rotation".
    float _speed = 0;      ///< Sent as "Speed".
    bool _isJumping = false;
    float _angleFromWayPoint = 0;
};

}  // namespace Kestrune
