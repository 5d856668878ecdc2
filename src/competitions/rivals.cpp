#include "competitions/rivals.h"

#include "engine/core/random.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"

namespace Kestrune::Rivals {

const std::vector<HorsePtr>& OfGroup(int group) {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    return group == 1 ? catalogue.horsesG1 : catalogue.horsesG2;
}

std::vector<HorsePtr> Draw(std::vector<HorsePtr> pool, int count, std::string_view idOut) {
    std::erase_if(pool, [idOut](const HorsePtr& horse) { return horse->id == idOut; });
    std::vector<HorsePtr> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto horse = pool.begin() + Random::Range(0, int(pool.size()));
        drawn.push_back(*horse);
        pool.erase(horse);
    }
    return drawn;
}

void LendTack(Horse& rival) {
    const DefaultItems& catalogue = DefaultItems::instance();
    const HorseItem* earNet = catalogue.GetRandom(EItemType::earPlug, true);
    const HorseItem* legs = catalogue.GetRandom(EItemType::LegProtection, true);
    rival.SettemsAI(legs, earNet, catalogue.GetRandom(EItemType::saddle, false));
}

}  // namespace Kestrune::Rivals
