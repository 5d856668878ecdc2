/*
 * Walks several lists of horses as one ring, and builds such a ring from the horses that are still
 * for sale. Next and Prior move inside the current list and leave it through ChangeList, which
 * looks for a list that has horses. The constructor does the same when the first list is empty.
 */
#include "player_data/horse/horse_ring.h"

#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {

HorseRing::HorseRing(std::vector<List> lists) : _lists(std::move(lists)) {
    if (countHere() == 0) NextList();
}

HorsePtr HorseRing::current() const {
    return countHere() > 0 ? _lists[_list][_idx] : nullptr;
}

void HorseRing::Next() {
    if (++_idx >= countHere()) NextList();
}

void HorseRing::Prior() {
    if (--_idx >= 0) return;
    ChangeList(-1);
    // With every list empty this gives -1, which current() does not use because it tests the count
    // first.
    _idx = countHere() - 1;
}

void HorseRing::NextList() {
    ChangeList(1);
    _idx = 0;
}

void HorseRing::ChangeList(int step) {
    const int count = int(_lists.size());
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going negative: from list 0 of 2, a step of -1 gives (0
        // - 1 + 2) % 2 = 1. The last try comes back to the starting list, so a lone filled list
        // wraps onto itself.
        _list = (_list + step + count) % count;
        if (countHere() > 0) return;
    }
}

HorseRing::List NotOwned(const HorseRing::List& catalogue) {
    HorseRing::List horses = catalogue;
    std::erase_if(horses, [](const HorsePtr& horse) { return ProfileData::instance().GetHorse(horse->id) != nullptr; });
    return horses;
}

HorseRing HorsesForSale() {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    return HorseRing({NotOwned(catalogue.horsesG2), NotOwned(catalogue.horsesG1)});
}

}  // namespace Kestrune
