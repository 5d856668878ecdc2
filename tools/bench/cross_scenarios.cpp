/*
 * Builds the scenario of a cross-country race: prepare enters the event, begin puts a rider at the
 * start and waits out the count-down, and steer moves that rider on before each frame.
 */
#include "scenarios.h"
#include "support/cross_rider.h"

namespace Kestrune::Bench {

using Testing::CrossRider;
using Testing::Player;

Scenario CrossRace(std::string name, int course) {
    constexpr double kCountDownSeconds = 5;
    // Shared because begin and steer are separate closures that need the same rider. It stays
    // empty until begin has a Player to make it with, so steer must not run first.
    const auto rider = std::make_shared<std::optional<CrossRider>>();
    Scenario scenario{.name = std::move(name), .scene = "Scn_Cross"};
    scenario.prepare = [] { CrossRider::EnterEvent(); };
    scenario.begin = [=](Player& player) {
        rider->emplace(player).GoToStart(course);
        player.Wait(kCountDownSeconds);
    };
    scenario.steer = [=](Player&) { (*rider)->Step(); };
    return scenario;
}

}  // namespace Kestrune::Bench
