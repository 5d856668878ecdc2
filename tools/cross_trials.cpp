// kestrune-cross-trials: rides seeded cross-country races in several styles, and prints how each style fares.

#include <filesystem>

#include <fmt/core.h>

#include "app/command_line.h"
#include "support/cross_trial.h"
#include "support/ready_save.h"

namespace Kestrune {
namespace {

using namespace Testing;

struct Options {
    int races = 20;
    int fps = 60;
    std::vector<int> horses{1};
    // Empty means every style in kStyles.
    std::vector<std::string> styles;
};

// "best" keeps the defaults of RacingStyle. "throttle" and "no-jumps" each differ from "band" in
// one setting, and "left" and "right" differ from "best" in the lane alone, so compare the rows in
// those pairs.
const std::pair<std::string, RacingStyle> kStyles[] = {{"best", {}},
                                                       {"band", {.lane = Lane::own}},
                                                       {"throttle", {.keepsBand = false, .lane = Lane::own}},
                                                       {"no-jumps", {.jumps = false, .lane = Lane::own}},
                                                       {"left", {.lane = Lane::left}},
                                                       {"right", {.lane = Lane::right}}};

// Needs at least one trial, since it divides by their number and takes their least and greatest;
// the check on --races sees to that.
void PrintRow(const std::string& heading, const std::vector<CrossTrial>& trials) {
    // std::invoke lets a figure be a member or a lambda. A true or false counts as 1 or 0, so 5
    // wins in 20 races give 0.25, printed as 25%.
    const auto mean = [&](auto figure) {
        float sum = 0;
        for (const CrossTrial& trial : trials) sum += float(std::invoke(figure, trial));
        return sum / float(trials.size());
    };
    // Finds the whole trial with the greatest figure, then reads that figure from it.
    const auto most = [&](float CrossTrial::*figure) { return std::ranges::max(trials, {}, figure).*figure; };
    const auto least = [&](float CrossTrial::*figure) { return std::ranges::min(trials, {}, figure).*figure; };
    // "through" is a place among the first two. The rivals' range runs from the fastest time in
    // any of the races to the slowest in any of them.
    fmt::print("{}{:8.1f}{:8.1f}{:7.0f}%{:5.0f}%{:8.1f}-{:4.1f}{:8.1f}{:8.1f}{:8.2f}{:8.0f}{:8.0f}\n", heading,
               mean(&CrossTrial::seconds), mean(&CrossTrial::faults),
               100 * mean([](const CrossTrial& trial) { return trial.place <= 2; }),
               100 * mean([](const CrossTrial& trial) { return trial.place == 1; }), least(&CrossTrial::fastestRival),
               most(&CrossTrial::slowestRival), mean(&CrossTrial::rivalFaults), most(&CrossTrial::widest),
               most(&CrossTrial::offGround), least(&CrossTrial::slowest), most(&CrossTrial::runOut));
    // Shows each row as soon as it is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void Run(const Options& options) {
    WriteSave({.horses = 0});
    Player player({.game = {.scene = "Scn_Cross"}, .fps = options.fps});
    fmt::print(
        "horse course style     seconds  faults through   won       rivals  faults  widest  height slowest run-out\n");
    for (int horse : options.horses) {
        for (int course : {0, 1}) {
            for (const auto& [name, style] : kStyles) {
                if (!options.styles.empty() && std::ranges::count(options.styles, name) == 0) continue;
                std::vector<CrossTrial> trials;
                // Every style rides the same seeds, 1 up to the number of races, so rows can be
                // compared without a different draw of seeds between them.
                for (int seed = 1; seed <= options.races; ++seed) {
                    trials.push_back(RunCrossTrial(player, course, style, seed, std::to_string(horse)));
                }
                // The widths 6, 7 and 9 match the start of the heading printed above; change them
                // together.
                PrintRow(fmt::format("{:<6}{:<7}{:<9}", horse, course, name), trials);
            }
        }
    }
}

}  // namespace
}  // namespace Kestrune

int main(int argc, char** argv) {
    using namespace Kestrune;
    CLI::App app("Rides the first race of many cross-country events. The log goes to standard error.",
                 "kestrune-cross-trials");
    Options options;
    app.add_option("styles", options.styles, "best, band, throttle, no-jumps, left, right (default: all)");
    app.add_option("--races", options.races, "Races for each row (default 20)")->check(CLI::PositiveNumber);
    app.add_option("--fps", options.fps, "Frames a second (default 60)")->check(CLI::Range(10, 240));
    app.add_option("--horses", options.horses, "The player's horses, by catalogue id (default 1)")
        ->check(CLI::Range(1, 90));
    const int status = RunProgram(app, argc, argv, [&] { Run(options); });
    // By now Run has returned and its Player is gone, so nothing is still using the folder. The
    // status is kept first so that it can be returned afterwards.
    std::filesystem::remove_all(Testing::DataFolder());
    return status;
}
