#pragma once

#include <initializer_list>
#include <vector>

namespace Kestrune {

/// A smooth line through keys that never overshoots them. It is flat beyond its ends, and 0 when it has no key.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// `keys` are in order of time. Two keys give a straight line.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace Kestrune
