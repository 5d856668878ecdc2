#pragma once

#include <string>

#include "engine/core/event.h"

struct SDL_Window;
union SDL_Event;

namespace Kestrune {

/// A window with a current OpenGL ES 3 context, which feeds the engine's input and keeps `Screen` up to date.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    /// Throws `std::runtime_error` with one line for the player when there is no display or no OpenGL ES 3.
    Window(int width, int height, Mode mode);
    Window(const Window&) = delete;
    ~Window();

    /// Takes in what the player did. False once the window is closed.
    bool PollEvents();
    void Present();
    bool minimised() const;

    Event<> onFocusLost;

private:
    void Handle(const SDL_Event& event);
    void SetIcon();
    void Measure();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _open = true;
};

}  // namespace Kestrune
