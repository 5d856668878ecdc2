#pragma once

#include <cstdint>

namespace Kestrune {

/// A seeded stream of numbers. Scenery and effects keep their own, so that they leave the game's draws alone.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but never `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Either end can be drawn.
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t _state;
};

/// The game's one source of chance.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace Kestrune
