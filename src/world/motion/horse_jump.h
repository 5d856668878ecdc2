#pragma once

namespace Kestrune {

class Animator;
class HorseAnimators;

/// A jump that lasts for as long as the horse's animator is in "Base.jumping".
class HorseJump {
public:
    /// A horse takes off at a trot or faster, on ground that rises by at most 15 degrees or falls by at most 35.
    static bool IsPossible(float speed, float groundPitch);

    /// Without a horse animator nothing could end the jump, so none begins.
    void Begin(HorseAnimators& animators);
    /// Call it in every frame of the jump. Gives false once the horse has landed.
    bool Continue(const Animator* horse);
    void End() { _isJumping = _jumpingStarted = false; }

    bool isJumping() const { return _isJumping; }

private:
    bool _isJumping = false;
    bool _jumpingStarted = false;
};

}  // namespace Kestrune
