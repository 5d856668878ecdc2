#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

/// The debug log, on standard error.
namespace Kestrune::Log {

enum class Level { info, warning, error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}
/// Something outside the program went wrong, and the game copes.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}
/// A fault. It fails any test that does not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

int errorCount();

inline Event<Level, std::string_view> onLine;

/// Logs the exception being handled as an error. An `AssetError` is thrown on, since the game cannot run without.
void Failure(std::string_view where, const std::exception& error);

/// Runs a callback of the game. What it throws is logged as an error, and the frame goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Failure(where, error);
    }
}

}  // namespace Kestrune::Log
