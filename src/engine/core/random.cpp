/*
 * Draws repeatable numbers from a 64-bit state. The free functions share one source, so each draw
 * shifts those that follow it.
 */
#include "engine/core/random.h"

namespace Kestrune {
namespace {

RandomSource game{1};

}  // namespace

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float RandomSource::Range(float min, float max) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest draw gives a share of exactly 1.
    const float share = float(Next() >> (64 - kFloatBits)) / float((1 << kFloatBits) - 1);
    return min + (max - min) * share;
}

void Random::Seed(std::uint64_t seed) {
    game = RandomSource(seed);
}
int Random::Range(int min, int max) {
    return game.Range(min, max);
}
float Random::Range(float min, float max) {
    return game.Range(min, max);
}
float Random::Value() {
    return game.Value();
}

}  // namespace Kestrune
