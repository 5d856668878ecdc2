/*
 * Lists the scenarios in the order in which the bench runs them, under the names its command line
 * accepts. The playground needs no steering, as its one key stays down.
 */
#include "scenarios.h"

namespace Kestrune::Bench {

using Testing::Player;

std::vector<Scenario> Scenarios() {
    return {
        FarmYard(),
        FarmGallop(),
        JumpingRound("jumping_park", "Scene_Jump01 R7"),
        JumpingRound("jumping_lake", "Scene_Jump02 R7"),
        JumpingRound("jumping_stadium", "Scene_Jump03 R7"),
        CrossRace("cross_downs", 0),
        CrossRace("cross_wood", 1),
        {.name = "playground", .scene = "playground", .begin = [](Player& player) { player.Key("up", true); }},
    };
}

}  // namespace Kestrune::Bench
