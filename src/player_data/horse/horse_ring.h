#pragma once

#include <vector>

#include "player_data/horse/horse.h"

namespace Kestrune {

/// Lists of horses that follow each other in a ring, and a place in them. An empty list is passed over.
class HorseRing {
public:
    using List = std::vector<HorsePtr>;

    HorseRing() = default;
    /// Begins at the first horse.
    explicit HorseRing(std::vector<List> lists);

    /// Null when every list is empty.
    HorsePtr current() const;
    /// Which of the lists holds the current horse.
    int list() const { return _list; }

    void Next();
    void Prior();
    /// To the first horse of the next list.
    void NextList();

private:
    int countHere() const { return _lists.empty() ? 0 : int(_lists[_list].size()); }
    void ChangeList(int step);

    std::vector<List> _lists;
    int _list = 0;
    int _idx = 0;
};

/// Those of `catalogue` that the player does not own, in their order.
HorseRing::List NotOwned(const HorseRing::List& catalogue);
/// The catalogue's horses that the player does not own, the cheaper group first.
HorseRing HorsesForSale();

}  // namespace Kestrune
