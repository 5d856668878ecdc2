#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kestrune {

class Animator;

/// Plays the rider's footsteps in time with a walking animation.
class Footsteps {
public:
    /// `footfalls` are rising shares of the animation's cycle.
    explicit Footsteps(std::vector<float> footfalls) : _footfalls(std::move(footfalls)) {}

    static Footsteps OnFoot() { return Footsteps({0.25f, 0.72f}); }
    static Footsteps Leading() { return Footsteps({0.25f, 0.5f, 0.7f, 0.9f}); }

    /// Call it in every frame in which the figure walks forward.
    void Update(const Animator* animator);

private:
    std::vector<float> _footfalls;
    std::size_t _countFootSetp = 0;
};

}  // namespace Kestrune
