#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// Every test runs in a process of its own, with an empty data folder, and fails on a logged error.
namespace Kestrune::Testing {

/// The test's data folder. It is not opened until the test or a `Player` does so.
const std::string& DataFolder();

/// Lets errors that contain `part` be logged from now on; the test fails if none is.
void ExpectError(std::string part);
/// Every line logged so far.
const std::vector<std::string>& LoggedLines();

/// How many times longer than usual the endurance tests run: KESTRUNE_EFFORT, or 1.
int Effort();

/// Runs frames of the engine alone, for tests that build their own objects.
void RunFrames(int count, int fps = 60);
void RunSeconds(float seconds, int fps = 60);

/// Runs `run` in a child process, whose failures fail the test. Several in a row are launches of the game with
/// restarts between, which share nothing but the data folder. With a `signal`, that must be what ends the child.
void InOwnProcess(const std::function<void()>& run, int signal = 0);
/// The same, for a child that has something to tell.
std::string AskOwnProcess(const std::function<std::string()>& question);

}  // namespace Kestrune::Testing
