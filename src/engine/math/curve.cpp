/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic whose
 * slopes at both keys come from SlopeAt.
 */
#include "engine/math/curve.h"

#include "engine/math/math.h"

namespace Kestrune {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key from = _keys[next - 1], to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
    // The bend vanishes at both keys, so the line passes through them.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend * span * t * (1 - t);
}

/// The harmonic mean of the slopes on both sides, which keeps each piece between its keys.
float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [&](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    if (index == 0) return slopeAfter(0);
    if (index == _keys.size() - 1) return slopeAfter(index - 1);
    const float before = slopeAfter(index - 1), after = slopeAfter(index);
    // Where the slopes differ in sign or one is zero, the key is a peak, a dip or the edge of a
    // level stretch, and the line is flat there. Slopes 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Kestrune
