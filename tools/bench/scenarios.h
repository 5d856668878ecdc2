#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"
#include "support/ready_save.h"

namespace Kestrune::Bench {

/// A stretch of play to measure.
struct Scenario {
    std::string name;
    std::string scene;
    Testing::ReadySave save;
    /// Called before the scene is opened, if given, for what the screens before it would have left behind.
    std::function<void()> prepare;
    /// Plays from the scene's opening to where the measuring begins. Keys that it leaves down stay down.
    std::function<void(Testing::Player&)> begin;
    /// Called before each measured frame, if given, to steer or jump.
    std::function<void(Testing::Player&)> steer;
};

std::vector<Scenario> Scenarios();
/// With a full stable: on foot in the yard, and at a gallop round the fields.
Scenario FarmYard();
Scenario FarmGallop();
/// The player's round in a jump scene.
Scenario JumpingRound(std::string name, std::string scene);
/// From the start of a cross-country race, while the four horses are still together.
Scenario CrossRace(std::string name, int course);

}  // namespace Kestrune::Bench
