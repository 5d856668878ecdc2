#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Kestrune {

class RenderDevice;

struct GameOptions {
    std::string dataFolder;
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 1, 9};
    std::string scene;  ///< Opened after the normal start-up, in place of the farm.
};

/// What lives for a whole run: the data folder, the services and the scenes. There is one in a process.
class Game {
public:
    /// Starts at the login scene. Throws `std::runtime_error` with one line for the player when it cannot.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    /// Ends the scene and commits pending writes.
    ~Game();

    /// From the login scene, loads the player's data and goes straight to `scene`.
    static void OpenAfterStartUp(const std::string& scene);
    static void Draw(RenderDevice& device);
};

}  // namespace Kestrune
