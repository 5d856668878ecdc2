/*
 * Binds the command line to the game's options and to a few process-wide settings, then runs a
 * program and turns its failures into exit codes. The options are held by reference and written
 * during parsing, so AddGameOptions has to come before RunProgram and the GameOptions must outlive
 * the parse.
 */
#pragma once

#include <cstdio>
#include <functional>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/core/device.h"
#include "engine/graphics/markers.h"

namespace Kestrune {

/// Adds the options that every program of the game has.
inline void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Folder of the saved game and the settings");
    app.add_option("--scene", options.scene, "Open this scene after the start-up");
    app.add_flag("--markers", Markers::shown, "For developers: draw the markers of paths and waypoints");
    const auto setSize = [](const std::string& size) {
        constexpr int kSmallest = 64, kLargest = 8192;
        char rest = 0;
        // The %c catches trailing text: "1280x720" converts two items, but "1280x720p" converts
        // three and is refused. At most four digits are read for each side, so "12800x720" meets a
        // 0 where the x should be and converts only one.
        const bool read = std::sscanf(size.c_str(), "%4dx%4d%c", &Screen::width, &Screen::height, &rest) == 2;
        if (!read || std::min(Screen::width, Screen::height) < kSmallest ||
            std::max(Screen::width, Screen::height) > kLargest) {
            throw CLI::ValidationError("--size takes a width and a height such as 1280x720");
        }
    };
    app.add_option_function<std::string>("--size", setSize, "Width and height in pixels (default 1280x720)");
}

/// Reads the command line and runs the program. Whatever stops it becomes one line and a non-zero exit code.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first; otherwise --help would
        // end as an error with code 2.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s; see --help\n", app.get_name().c_str(), error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 1;
    }
}

}  // namespace Kestrune
