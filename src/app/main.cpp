/*
 * Runs the game in a window for a player. main collects the options, with the user's data folder
 * as the default, and Play builds window, renderer, game and sound before it loops: wait for the
 * frame's turn, measure the time gone by, set the clock, run and draw. Frame lengths come from a
 * steady clock, which adjustments of the system time don't disturb, while the calendar comes from
 * the system clock.
 */
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/graphics/render_device.h"
#include "engine/storage/prefs.h"
#include "platform/gles/gles_renderer.h"
#include "platform/openal_device.h"
#include "platform/window.h"

namespace Kestrune {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration kIdleNap{0.1};
constexpr int kHighestFrameRate = 144;

std::string UsersDataFolder() {
    // An empty variable counts as unset. Without HOME as well, the folder lies under the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/kestrune";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/kestrune";
}

DateTime LocalTime() {
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm counts years from 1900 and months from 0. It holds whole seconds only, so the remaining
    // fraction is added afterwards.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(Duration(now - std::chrono::system_clock::from_time_t(whole)).count());
}

void Play(GameOptions options, bool fullscreen) {
    Window window(Screen::width, Screen::height, fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
    const auto renderer = MakeGlesRenderer();
    renderer->showLastFrame = [&] { window.Present(); };
    std::random_device entropy;
    // Widened before the shift, since random_device yields 32 bits and shifting those by 32 would
    // be undefined.
    options.seed = std::uint64_t{entropy()} << 32 | entropy();  // All 64 bits: the device id is drawn from it.
    options.now = LocalTime();
    const Game game(options);
    const auto sound = OpenAlDevice::Open();
    // Comes after the game, whose constructor opens the preferences.
    window.onFocusLost.Add(Prefs::Commit);

    Clock::time_point frameStart = Clock::now();
    while (window.PollEvents()) {
        if (window.minimised()) {
            // frameStart stays as it was, so the first frame after the pause is given the whole
            // pause as its length.
            std::this_thread::sleep_for(kIdleNap);
            continue;
        }
        const int rate = Device::targetFrameRate > 0 ? Device::targetFrameRate : kHighestFrameRate;
        std::this_thread::sleep_until(frameStart + Duration(1.0 / rate));
        const Clock::time_point now = Clock::now();
        // exchange hands back the previous start while storing the new one, so the sleep counts as
        // part of the frame.
        const double seconds = Duration(now - std::exchange(frameStart, now)).count();
        Time::SetNow(LocalTime().AddSeconds(-seconds));  // The frame moves it on to the present.
        Frame::Run(seconds, [&] { Game::Draw(*renderer); });
    }
}

}  // namespace
}  // namespace Kestrune

int main(int argc, char** argv) {
    using namespace Kestrune;
    CLI::App app("Kestrune Farm: keep, ride, breed and compete with your own horses.", "kestrune");
    GameOptions options{.dataFolder = UsersDataFolder()};
    bool fullscreen = false;
    AddGameOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // Captured by reference, because parsing fills both variables only after this lambda is made.
    return RunProgram(app, argc, argv, [&] { Play(options, fullscreen); });
}
