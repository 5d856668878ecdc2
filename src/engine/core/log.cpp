/*
 * Counts errors and writes each line to standard error before it passes it to the listeners of
 * `onLine`.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/assets.h"

namespace Kestrune::Log {
namespace {

int errors = 0;

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::error) ++errors;
    const char* prefix = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    onLine.Raise(level, line);
}

void Failure(std::string_view where, const std::exception& error) {
    // The bare `throw` needs an exception in flight, so `Failure` may be called only while one is
    // being handled.
    if (dynamic_cast<const AssetError*>(&error)) throw;
    Error("{}: {}", where, error.what());
}

int errorCount() {
    return errors;
}

}  // namespace Kestrune::Log
