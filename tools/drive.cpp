// kestrune-drive: the game driven by JSON commands on standard input. See docs/driver.md.

#include <iostream>

#include "app/command_line.h"
#include "app/driver.h"

int main(int argc, char** argv) {
    using namespace Kestrune;
    CLI::App app("Plays Kestrune Farm by JSON commands, one a line, with no window.", "kestrune-drive");
    DriverOptions options;
    const auto setNow = [&](const std::string& text) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        // sscanf returns how many fields it filled, and all six are needed: a date alone fills
        // three and is refused.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
            throw CLI::ValidationError("--now takes a date and time such as 2026-03-01T09:00:00");
        }
        options.game.now = DateTime(year, month, day, hour, minute, second);
    };
    AddGameOptions(app, options.game);
    // get_option throws for a name it does not know, so AddGameOptions has to come first.
    app.get_option("--data-dir")->required();
    app.add_option("--seed", options.game.seed, "Seed of the game's chance (default 1)");
    app.add_option_function<std::string>("--now", setNow, "Local time at the start (default 2026-03-01T09:00:00)");
    // Bound straight to the global setting, not to the options, so parsing changes it before the
    // Driver is made.
    app.add_option("--dpi", Screen::dpi, "Pixels to the inch (default 200)")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", options.fps, "Frames to a second (default 60)")->check(CLI::Range(1, 1000));

    return RunProgram(app, argc, argv, [&] {
        Driver driver(options);
        // Each line of input gets one line of output, until the input ends. std::endl flushes
        // every answer, because a program that waits for it before sending its next command would
        // otherwise hang.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Execute(line).Dump() << std::endl;
    });
}
