// The two programs, started as a user starts them.

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "support/ready_save.h"
#include "support/testing.h"

namespace Kestrune::Testing {
namespace {

namespace fs = std::filesystem;

// Found through the running test itself, so the programs must lie beside it, but the working
// directory does not matter.
const fs::path kPrograms = fs::read_symlink("/proc/self/exe").parent_path();

// The exit code is -1 if the shell did not exit normally. The lines are those of standard output;
// error output is included only where the command redirects it.
struct Outcome {
    int exitCode = 0;
    std::vector<std::string> lines;
};

/// Runs a shell command in the data folder, with the programs on its path.
Outcome Shell(const std::string& command) {
    // The test's own folder comes first on the path, so an installed program of the same name is
    // not run instead. The && stops the command if the folder cannot be entered.
    const std::string line =
        fmt::format("cd '{}' && export PATH='{}':\"$PATH\" && {}", DataFolder(), kPrograms.string(), command);
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    // The character is held as an int so that EOF stays distinct from every byte. Output is read
    // to its end before pclose waits for the shell.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += char(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Strings::Split(Strings::Trim(output), '\n')};
}

// Runs the driver once on a list of commands, one to a line, and returns one answer for each, in
// the same order.
std::vector<Json> Drive(const std::string& options, const std::vector<std::string>& commands) {
    // The stream is a temporary, so the file is written and closed before the shell reads it.
    std::ofstream(DataFolder() + "/commands") << fmt::format("{}\n", fmt::join(commands, "\n"));
    const Outcome outcome = Shell("kestrune-drive " + options + " <commands");
    EXPECT_EQ(outcome.exitCode, 0);
    std::vector<Json> answers;
    // A line that is not JSON still takes its place as an empty answer, so the later answers keep
    // their positions.
    for (const std::string& line : outcome.lines) answers.push_back(Json::Parse(line).value_or(Json()));
    EXPECT_EQ(answers.size(), commands.size());
    // The expectations above do not stop the test, so the list is brought to the expected length
    // for callers that index it or take its last answer.
    answers.resize(commands.size());
    return answers;
}

// Returns the first widget of that name. If there is none, the test is marked as failed but goes
// on with an empty value.
Json Widget(const Json& look, const std::string& name) {
    for (const Json& widget : look["widgets"].items()) {
        if (widget["name"].AsString() == name) return widget;
    }
    ADD_FAILURE() << name << " is not on the screen";
    return {};
}

/// As "x<separator>y".
std::string Centre(const Json& widget, char separator) {
    // Holds left, top, width and height, halved in whole numbers: 100, 40, 50, 21 has its centre
    // at 125, 50. The driver takes a comma between the two, xdotool a space.
    const Json& rect = widget["rect"];
    return fmt::format("{}{}{}", rect[0].AsInt() + rect[2].AsInt() / 2, separator,
                       rect[1].AsInt() + rect[3].AsInt() / 2);
}

TEST(Programs, WhatStopsThemIsSaidInOneLine) {
    struct Case {
        const char* command;
        const char* says;
    };
    // This process has the folder open when the driver is started on it, which must make the
    // driver stop.
    Files::OpenDataFolder(DataFolder() + "/held");
    fs::create_directories(DataFolder() + "/bare/bin");
    // The copy stands alone in its folder, without the files that lie beside the original.
    fs::copy_file(kPrograms / "kestrune-drive", DataFolder() + "/bare/bin/kestrune-drive");
    for (const auto [command, says] : {
             Case{"kestrune --gallop", "--gallop"},
             {"kestrune --size huge", "1280x720"},
             {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR kestrune --data-dir new", "no display"},
             {"kestrune-drive --data-dir new --scene Atlantis", "Scena111"},
             {"kestrune-drive --data-dir /dev/null/saves", "/dev/null/saves"},
             {"kestrune-drive --data-dir held", "held"},
             {"bare/bin/kestrune-drive --data-dir new", "is missing"},
         }) {
        // Empty input keeps a driver that starts after all from waiting for commands, and error
        // output is joined in so that it can be checked.
        const Outcome outcome = Shell(fmt::format("{} </dev/null 2>&1", command));
        EXPECT_GT(outcome.exitCode, 0) << command;
        // Exactly one line may appear, and it must name what was wrong.
        EXPECT_THAT(outcome.lines, testing::ElementsAre(testing::HasSubstr(says))) << command;
    }
}

TEST(Driver, AnswersABadCommandWithAnErrorAndGoesOn) {
    const std::vector<Json> answers =
        Drive("--data-dir saves",
              {"gallop", "[]", R"({"do":"fly"})", R"({"do":"tap","at":[1]})", R"({"do":"wait","seconds":-1})",
               R"({"do":"touch","phase":"hover","at":[1,1]})", R"({"do":"key","key":"up"})", R"({"do":"look"})"});
    // The last command is left out: it is a valid one, and its answer shows that the driver still
    // works after seven bad ones.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) EXPECT_TRUE(answers[i]["error"].isString()) << i;
    EXPECT_EQ(answers.back()["scene"].AsString(), "R7 Scene_Login");
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameAnswersDrawnOrNot) {
    WriteSave({.horses = 4});
    // Each run gets its own copy of the save, so that none starts from what another has changed.
    // The star also takes the files that SQLite may keep beside the database.
    Shell("for copy in menu drawn undrawn other; do mkdir $copy; cp prefs.sqlite* $copy; done");
    const std::string farm = "--scene Scena111 --size 640x360 --fps 24 ";
    // This run only finds out where the ride button is, on a copy that no ride uses.
    const Json menu = Drive(farm + "--data-dir menu", {R"({"do":"wait","seconds":2})", R"({"do":"look"})"}).back();

    const auto ride = [&](const std::string& options, bool draw) {
        // Doubled braces come out single, and the flag is printed as true or false, which is valid
        // JSON.
        const std::string wait = fmt::format(R"({{"do":"wait","seconds":1,"draw":{}}})", draw);
        std::vector<Json> answers = Drive(
            farm + options,
            {R"({"do":"wait","seconds":2})", R"({"do":"tap","at":[)" + Centre(Widget(menu, "btnRideHorse"), ',') + "]}",
             R"({"do":"key","key":"up","down":true})", wait, R"({"do":"touch","id":0,"phase":"down","at":[300,150]})",
             R"({"do":"type","text":"Ada"})", R"({"do":"skip","hours":24})", R"({"do":"wait","seconds":30})",
             R"({"do":"find","name":"horse_Mk8"})", R"({"do":"find","name":"neck"})", R"({"do":"look"})",
             R"({"do":"prefs"})", R"({"do":"shot","path":"ride.png"})", R"({"do":"stats"})"});
        EXPECT_GT(answers.back()["triangles"].AsInt(), 0);
        // A missing count reads as -1 and fails, where a default of 0 would pass unnoticed.
        EXPECT_EQ(answers.back()["errors"].AsInt(-1), 0);
        // The statistics are checked above but kept out of the comparison between drawn and
        // undrawn runs.
        answers.pop_back();
        return Json(answers).Dump();
    };
    const std::string undrawn = ride("--seed 5 --data-dir undrawn", false);
    // Two runs that fail in the same way would also be equal, so errors are ruled out first.
    EXPECT_THAT(undrawn, testing::Not(testing::HasSubstr("\"error\"")));
    EXPECT_EQ(ride("--seed 5 --data-dir drawn", true), undrawn);
    // Another seed must change the answers, or their equality above would prove nothing about the
    // seed.
    EXPECT_NE(ride("--seed 6 --data-dir other", false), undrawn);
    // A blank picture of this size would compress to far less.
    EXPECT_GT(fs::file_size(DataFolder() + "/ride.png"), 50'000u);
}

// Types a name into the real window, closes the game and reads the name back. The driver first
// finds the places to click, at the same window size. The script repeats its clicks up to sixty
// times, until the stored files contain the name, then ends the game with kill; wait makes the
// game's exit code that of the script.
TEST(RealWindow, TakesMouseAndKeysAndSavesWhenClosed) {
    const std::string look = R"({"do":"look"})", size = " --size 640x360";
    const Json edit = Widget(Drive("--data-dir plan" + size, {look}).back(), "GuestEdit_Click");
    const std::string tapEdit = R"({"do":"tap","at":[)" + Centre(edit, ',') + "]}";
    // A new run on the same folder opens the pop-up, so that the places of its field and button
    // can be read.
    const Json popUp = Drive("--data-dir plan" + size, {tapEdit, R"({"do":"wait","seconds":2})", look}).back();

    // A busy machine may take long to show the pop-up, so the name is typed until the store holds it.
    std::ofstream(DataFolder() + "/session") << fmt::format(
        R"(kestrune --data-dir saves {} & game=$!
        window=$(timeout 120 xdotool search --sync --onlyvisible --name Kestrune)
        click() {{ xdotool mousemove --window $window $1 $2 click 1 sleep 0.5; }}
        for attempt in $(seq 60); do
            click {}; click {}
            xdotool key --repeat 8 BackSpace type Ada
            click {}
            grep -qs acc_displayAda saves/prefs.sqlite* && break
        done
        kill $game; wait $game)",
        size, Centre(edit, ' '), Centre(Widget(popUp, "inputDisplayName"), ' '),
        Centre(Widget(popUp, "LoginStandard_Click"), ' '));
    // Without the Wayland variable the game has to use the virtual X display, and the null driver
    // lets OpenAL run without a sound device.
    EXPECT_EQ(Shell("env -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null xvfb-run --auto-servernum sh session").exitCode, 0);
    // A new process reads the folder, so the name can only have come from what was saved.
    EXPECT_EQ(Widget(Drive("--data-dir saves", {look}).back(), "guestUserTxt")["text"].AsString(), "Ada");
}

}  // namespace
}  // namespace Kestrune::Testing
