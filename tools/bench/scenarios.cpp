#include "scenarios.h"

namespace Kestrune::Bench {

using Testing::Player;

std::vector<Scenario> Scenarios() {
    return {
        FarmYard(),
        FarmGallop(),
        {.name = "playground", .scene = "playground", .begin = [](Player& player) { player.Key("up", true); }},
    };
}

}  // namespace Kestrune::Bench
