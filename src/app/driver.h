#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/core/json.h"
#include "engine/graphics/render_device.h"
#include "engine/input/input.h"

namespace Kestrune {

class Window;

struct DriverOptions {
    GameOptions game;
    int fps = 60;
};

/// The real game with a script in the player's seat, and no window. Time moves only by its operations, in frames
/// of 1/fps, and nothing is drawn unless asked for. Its points are pixels from the upper left corner.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// A drawn frame is finished while the next one is moved and gathered, as in the game's window.
    void RunFrame(bool draw = false);
    void Wait(double seconds, bool draw = false);
    /// Waits until all that was drawn is finished.
    void FinishDrawing();
    /// A press, a frame, the release, a frame.
    void Tap(Vec2 at);
    /// Each of these is followed by a frame.
    void Touch(int finger, TouchPhase phase, Vec2 at);
    void Key(std::string key, bool down);
    void Type(std::string text);
    /// Moves calendar and real clock on, as while a phone sleeps.
    void Skip(double hours);
    /// Draws the present frame to a PNG file.
    void Shot(const std::string& path);
    DrawStats drawStats() const;

    /// Carries out one command of the line protocol (docs/driver.md) and gives its answer.
    Json Execute(std::string_view line);

private:
    Json Dispatch(const Json& command);
    RenderDevice& renderer();
    void Draw();

    DriverOptions _options;
    std::unique_ptr<Window> _window;  ///< Made, with the renderer, when something is first drawn.
    std::unique_ptr<RenderDevice> _renderer;
    Game _game;
};

}  // namespace Kestrune
