/*
 * Opens the sign-in sample in a simulated player to check when its window appears and what it
 * shows, then checks the log lines that an error produces.
 */
#include "player_data/login/sign_in_sample.h"

#include "support/player.h"
#include "support/screen_audit.h"

namespace Kestrune {
namespace {

using namespace Testing;

TEST(SignInSample, ShowsItsWindowAfterASecondAndNeverThePassword) {
    Player player({.game = {.scene = "sign-in-sample"}});
    player.Wait(0.8);
    EXPECT_FALSE(Player::Sees("LoginButton"));
    player.Wait(0.4);
    ExpectTidyScreen("sign-in sample");
    EXPECT_FALSE(Player::Sees("LoginOffButton")) << "there is no saved game";

    EXPECT_THAT(LoggedLines(), testing::Contains("There is no account on this device yet."));

    player.Tap("LoginPasswordField");
    player.Type("hunter2");
    EXPECT_TRUE(Player::SeesText("•••••••"));
    // An event that has no dialog of its own still closes the one that is open.
    PlayFabDialogManager::SendEvent("Unknown");
    EXPECT_FALSE(Player::Sees("LoginButton"));
}

TEST(SignInSample, AnErrorIsLoggedWithEveryDetail) {
    PlayFabErrorHandler::HandlePlayFabError(
        {.ErrorMessage = "Invalid", .ErrorDetails = {{"Email", {"empty", "short"}}}});
    // The list is exact: the message, one line with the field and its details joined, then a line
    // for each detail.
    EXPECT_THAT(LoggedLines(), testing::ElementsAre("Invalid", "ErrorDetail: [Email, empty; short]", "ErrorInfo: empty",
                                                    "ErrorInfo: short"));
}

}  // namespace
}  // namespace Kestrune
