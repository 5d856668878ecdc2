#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/player.h"

namespace Kestrune::Testing {

/// Plays at random, with a chance of its own: taps, drags, keys, typed text, waits and jumps of the clock.
class Monkey {
public:
    Monkey(Player& player, int seed) : _player(player), _chance(seed) {}

    void Act();
    /// From the farm's menu, heads for one of the screens that chance alone would seldom reach.
    void SetOut();
    /// Leaves whatever screen is up as a lost player would, by trying its buttons and riding on. False when that
    /// does not lead to the farm's menu.
    bool FindWayHome();

private:
    template <class List>
    const auto& Any(const List& list) {
        return list[_chance.Range(0, int(std::size(list)))];
    }

    Vec2 AnyPoint();
    /// The centre of a control that can be tapped, or any point when there is none.
    Vec2 AnyControl();
    void MoveFinger();
    void ToggleKey();

    Player& _player;
    RandomSource _chance;
    std::set<int> _fingersDown;
};

}  // namespace Kestrune::Testing
