/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's touches,
 * keys and text. The constructor sets hints, then starts SDL, then sets the context's attributes,
 * and only then creates the window and context, because each step reads what the one before it
 * set. After that PollEvents passes each waiting event to Handle, and Measure refreshes the
 * screen's size and density whenever the window's size changes.
 */
#include "platform/window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"

namespace Kestrune {
namespace {

constexpr int kMouseFinger = -1;
constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

bool driversLoaded = false;

[[noreturn]] void Fail(std::string_view advice) {
    // The message is built before SDL_Quit, which may discard the error text. SDL is shut down
    // here because a constructor that throws never reaches the destructor.
    const std::string message = fmt::format("{} ({})", advice, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

/// From shares of the window's size, counted from its upper left corner.
Vec2 ScreenPoint(float x, float y) {
    // The engine counts y upward from the bottom, so y is flipped: on an 800 by 600 screen the
    // shares 0.25 and 0.25 give 200, 450.
    return Vec2(x, 1 - y) * Screen::size();
}

}  // namespace

/// LeakSanitizer asks this at exit. Graphics drivers leak, and are unloaded before it could tell them from the game.
extern "C" int __lsan_is_turned_off() {
    return driversLoaded;
}

Window::Window(int width, int height, Mode mode) {
    driversLoaded = true;
    if (mode == Mode::offscreen) {
        // Override priority wins even over a driver named in the environment, which a plain
        // SDL_SetHint would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Never a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Otherwise SDL would also report each touch as a mouse event, and it would be fed in twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display; start the game from a graphical desktop");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow("Kestrune Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Reached with a null context when either the window or the context could not be made.
    if (!_context) Fail("OpenGL ES 3 is not available; install your graphics driver or Mesa");
    // An offscreen window skips the icon, the first measuring and the device hooks, so the
    // constructor leaves `Screen` as it was.
    if (mode == Mode::offscreen) return;

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
    SetIcon();
    Measure();
    Device::processorCount = SDL_GetCPUCount();
    Device::OpenUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
    };
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::SetIcon() {
    const TexturePtr texture = Texture::Load("ui/app_icon");
    if (!texture) return;
    Pixels pixels = texture->Read();
    // The surface borrows the pixels instead of copying them, so `pixels` must outlive it. A row
    // takes four bytes a pixel.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void Window::Measure() {
    constexpr float kUsualDesktopDpi = 96;
    // This is the size in pixels, which on a high-density display can exceed the window's size in
    // its own units.
    SDL_GL_GetDrawableSize(_window, &Screen::width, &Screen::height);
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &Screen::dpi, nullptr, nullptr) == 0;
    if (!known) Screen::dpi = kUsualDesktopDpi;
}

bool Window::PollEvents() {
    // Compared first, so that SDL is told only when the wish changes, and before the events are
    // read.
    if (Input::wantsText != bool(SDL_IsTextInputActive()))
        Input::wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return _open;
}

void Window::Handle(const SDL_Event& event) {
    // Mouse positions come in window units, so they become shares first: x 200 in a window 800
    // wide is 0.25, or pixel 400 if the drawable is 1600 wide. The starting sizes of 1 keep the
    // division defined if none is filled in.
    const auto mouse = [this](TouchPhase phase, int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(_window, &width, &height);
        Input::FeedTouch(kMouseFinger, phase, ScreenPoint(float(x) / float(width), float(y) / float(height)));
    };
    const auto finger = [&](TouchPhase phase) {
        Input::FeedTouch(int(event.tfinger.fingerId), phase, ScreenPoint(event.tfinger.x, event.tfinger.y));
    };

    switch (event.type) {
        case SDL_QUIT: _open = false; break;
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        // Motion is fed in as a move even while no button is held.
        case SDL_MOUSEMOTION: return mouse(TouchPhase::moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state ? TouchPhase::began : TouchPhase::ended, event.button.x, event.button.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::FeedKey(Strings::Lower(SDL_GetKeyName(event.key.keysym.sym)), event.key.state);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Once the focus is gone, releases go to other windows, and a held key or touch
                // would seem stuck.
                Input::ReleaseAll();
                onFocusLost.Raise();
            }
            break;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

}  // namespace Kestrune
