/*
 * Sets up what tests run in: a fresh temporary folder for each, and a listener on the log that
 * turns an unexpected error into a failure. Errors that a test announces are ticked off as they
 * come, and those left over fail it at the end. Work can be handed to a forked child, which shares
 * the folder but has its own copy of memory, so it checks its own expectations and reports through
 * its exit status.
 */
#include "support/testing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/frame.h"

namespace Kestrune::Testing {
namespace {

struct Expectation {
    std::string part;
    bool met = false;
};

std::string dataFolder;
std::vector<Expectation> expectations;
std::vector<std::string> lines;

void Hear(Log::Level level, std::string_view line) {
    lines.emplace_back(line);
    if (level != Log::Level::error) return;
    bool expected = false;
    for (Expectation& expectation : expectations) {
        // Goes on after a match, since one line may meet several expectations.
        if (Strings::Contains(line, expectation.part)) expected = expectation.met = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << line;
}

void CheckExpectations() {
    // Takes the list away as it reads it, so nothing is left over for the next test.
    for (const Expectation& expectation : std::exchange(expectations, {})) {
        if (!expectation.met) ADD_FAILURE() << "No error was logged that contains: " << expectation.part;
    }
}

class Surroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        dataFolder = std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX";
        // Fills in the six X's in place, so dataFolder then holds the real path.
        ASSERT_TRUE(mkdtemp(dataFolder.data()));
    }

    void OnTestEnd(const testing::TestInfo&) override {
        CheckExpectations();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
};

}  // namespace

const std::string& DataFolder() {
    return dataFolder;
}

void ExpectError(std::string part) {
    expectations.push_back({std::move(part)});
}

const std::vector<std::string>& LoggedLines() {
    return lines;
}

int Effort() {
    const char* effort = std::getenv("KESTRUNE_EFFORT");
    return Strings::ToInt(effort ? effort : "").value_or(1);
}

void RunFrames(int count, int fps) {
    for (int i = 0; i < count; ++i) Frame::Run(1.0 / fps);
}

void RunSeconds(float seconds, int fps) {
    RunFrames(int(std::lround(seconds * float(fps))), fps);
}

void InOwnProcess(const std::function<void()>& run, int signal) {
    // Output still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has a copy of the parent's expectations, which the parent will check itself.
        expectations.clear();
        try {
            run();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        CheckExpectations();
        // Needed because _exit does not flush; it also keeps the child from going on with the
        // parent's tests.
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status: 0 for a good end, 256 for exit code 1, and the signal's number
    // for a child killed by one without a core dump.
    EXPECT_EQ(status, signal) << "The child process failed";
}

std::string AskOwnProcess(const std::function<std::string()>& question) {
    const std::string path = dataFolder + "/answer.txt";
    // An earlier answer must not be taken for that of a child that fails before it writes.
    std::filesystem::remove(path);
    InOwnProcess([&] { std::ofstream(path) << question(); });
    return {std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {}};
}

}  // namespace Kestrune::Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The framework owns the listener. It calls listeners in reverse order at a test's end, so
    // failures added there come before the printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(new Kestrune::Testing::Surroundings);
    Kestrune::Log::onLine.Add(Kestrune::Testing::Hear);
    return RUN_ALL_TESTS();
}
