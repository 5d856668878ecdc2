/*
 * Builds the scenario of a show-jumping round: begin taps the play button and then makes the
 * rider, which steer guides before each frame. The two closures share the rider, so begin must run
 * first.
 */
#include "scenarios.h"
#include "support/show_jumper.h"

namespace Kestrune::Bench {

using Testing::Player;
using Testing::ShowJumper;

Scenario JumpingRound(std::string name, std::string scene) {
    const auto rider = std::make_shared<std::optional<ShowJumper>>();
    return {.name = std::move(name),
            .scene = std::move(scene),
            .begin =
                [rider](Player& player) {
                    player.Tap("BtnPlay");
                    rider->emplace();
                },
            .steer = [rider](Player&) { (*rider)->Steer(); }};
}

}  // namespace Kestrune::Bench
