// Rides every show-jumping course many times and prints how it went, as the table in docs/show-jumping.md.
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/match_manager.h"
#include "support/show_jumper.h"

namespace Kestrune {
namespace {

using namespace Testing;

/// Of many rounds.
struct Tally {
    void Add(const HorseEventData& run) {
        ++rounds;
        clear += run.faults == 0;
        faults += run.faults;
        seconds += run.totalSeconds;
    }
    std::string Cell() const {
        return fmt::format("{} % / {:.1f} / {:.0f} s", 100 * clear / rounds, float(faults) / float(rounds),
                           seconds / float(rounds));
    }

    int rounds = 0, clear = 0, faults = 0;
    float seconds = 0;
};

}  // namespace
}  // namespace Kestrune
