/*
 * Plays the game's account manager from outside: each test starts a player, calls the manager or
 * taps a button, then runs frames until an event or a message box reports the answer. Without a
 * settings file the game answers for itself; with one it talks to a loopback server that records
 * requests and gives whatever answer the test has set. A launch already signs in with the device
 * on its own, so answers must be set before it starts. Results are read from three places: the
 * manager's static state, the preferences and the recorded request bodies. Tests about restarts
 * run each launch in a process of its own.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/flowchart.h"
#include "player_data/account/pfab_login_manager.h"
#include "player_data/messages/msg_manager.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/ready_save.h"

namespace Kestrune {
namespace {

using namespace Testing;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Manager = PFabLoginManager;

/// Waits for the message box, dismisses it and gives its text.
std::string NextMessage() {
    // The box is stopped before the text is returned, so the next call waits for a new message and
    // cannot report this one twice. The variable keeps its text after the block has stopped.
    RunFramesUntil([] { return MsgManager::instance->IsShowingMsg(); });
    MsgManager::instance->fchart->StopBlock("MsgBlock");
    return MsgManager::instance->fchart->GetStringVariable("msg");
}

// Counts only an event raised after it has subscribed, so it suits calls whose answer comes on a
// later frame; one raised inside the call before it would be missed. The handler writes to a
// local, so its registration must not outlive this function.
template <class... Args>
void WaitFor(Event<Args...>& event) {
    struct : Tracked {
        bool raised = false;
    } listener;
    event.Add(&listener, [&](Args...) { listener.raised = true; });
    RunFramesUntil([&] { return listener.raised; });
}

// Both processes work on the same data folder. The first finds no account for the device and
// creates one, and the second must then sign in silently instead of raising OnDeviceAccNotExist.
TEST(DeviceAccount, ExistsOnceCreatedAndLeavesTheTypedNameAlone) {
    InOwnProcess([] {
        Player player;
        WaitFor(Manager::OnDeviceAccNotExist);
        EXPECT_FALSE(MsgManager::instance->IsShowingMsg());
        // Typed before the account exists. The sign-in here and the one in the second process must
        // both leave it alone, which the last check reads from the preferences.
        Manager::accountSaver().SetDisplayName("Ada");
        Manager::Instance->LoginDeviceId();
        EXPECT_FALSE(Manager::AccountInfo) << "answers come on a later frame";
        WaitFor(Manager::OnPlayFabAuthComplete);
        // Without a service at some address, registering is answered by a message and not by an
        // event, hence NextMessage in place of WaitFor.
        Manager::Instance->RegisterUser("ada", "ada@example.org", "secret");
        EXPECT_THAT(NextMessage(), HasSubstr("hosted"));
    });
    InOwnProcess([] {
        Player player({.game = {.seed = 2}});
        WaitFor(Manager::OnPlayFabAuthComplete);
        EXPECT_TRUE(Manager::DeviceIsLinked());
        EXPECT_EQ(Prefs::GetString("acc_display"), "Ada");
    });
}

/// The game against a service on loopback that answers as it is told.
struct HostedGame {
    // The settings must be on disk before the player is built, since it reads them as it starts.
    // The stream is a temporary, closed at the end of its statement, so the text is fully written
    // by the time emplace runs.
    void Launch(const std::string& url, float timeoutSeconds = 10, std::uint64_t seed = 1) {
        const Json settings(
            Json::Members{{"titleId", "AB12"}, {"accountUrl", url}, {"timeoutSeconds", timeoutSeconds}});
        std::ofstream(DataFolder() + "/settings.json") << settings.Dump();
        player.emplace(DriverOptions{.game = {.seed = seed}});
    }

    // The data is pasted into the envelope as it is, so it must be valid JSON. A later answer for
    // the same operation replaces the earlier one, which tests use to change the service's mind
    // halfway.
    void Accept(const std::string& operation, const std::string& data = "{}") {
        server.On("/Client/" + operation, {R"({"code":200,"status":"OK","data":)" + data + "}"});
    }

    // Its errorMessage is the text that tests expect to find in msgFromLogin or in the message
    // box.
    void Refuse(const std::string& operation) {
        server.On("/Client/" + operation, {R"({"code":400,"errorCode":1001,"errorMessage":"No luck"})", 400});
    }

    // Gives every way of signing in the same ticket, and the account a display name, before
    // launching. When it returns, the silent device sign-in is complete and its requests are
    // already on the server's record.
    void LaunchSignedIn(std::uint64_t seed = 1) {
        for (const char* operation :
             {"LoginWithAndroidDeviceID", "LoginWithEmailAddress", "LoginWithPlayFab", "RegisterPlayFabUser"}) {
            Accept(operation, R"({"PlayFabId":"P1","SessionTicket":"TICKET"})");
        }
        Accept("GetAccountInfo", R"({"AccountInfo":{"PlayFabId":"P1","TitleInfo":{"DisplayName":"Grace"}}})");
        Launch(server.url(), 10, seed);
        WaitFor(Manager::OnPlayFabAuthComplete);
    }

    /// The bodies of the requests for `operation`, oldest first.
    std::vector<Json> AllSent(const std::string& operation) const {
        std::vector<Json> bodies;
        for (const auto& request : server.requests()) {
            if (request.path == "/Client/" + operation) bodies.push_back(Json::Parse(request.body).value());
        }
        return bodies;
    }

    /// The body of the latest request for `operation`.
    Json Sent(const std::string& operation) const {
        // A null value stands for "never sent", so reading a member of it gives the caller's
        // fallback.
        const std::vector<Json> bodies = AllSent(operation);
        return bodies.empty() ? Json() : bodies.back();
    }

    // Declared before the player so that it is destroyed after it: the game never outlives the
    // service it talks to.
    LoopbackServer server;
    // Empty until Launch, because the settings have to be written first.
    std::optional<Player> player;
};

class HostedAccount : public testing::Test, protected HostedGame {};

/// The ids that a launch signs in with: silently as it starts, and then again unless it unlinks the device instead.
/// It runs in a process of its own with a server of its own, since a process forked while a server's threads run may
/// wait for ever on a lock that one of them held.
std::vector<std::string> DeviceIdsOfALaunch(std::uint64_t seed, bool unlink) {
    // The ids travel back from the other process as text, one to a line. An empty id still makes a
    // line and so still counts as an entry.
    std::istringstream lines(AskOwnProcess([&] {
        HostedGame game;
        game.LaunchSignedIn(seed);
        if (unlink) {
            game.Accept("UnlinkAndroidDeviceID");
            Manager::Instance->UnLinkDeviceToPlayFabAcc("");
            WaitFor(Manager::OnPlayFabUnLinkHandler);
            // The id is gone from this preference now, yet the next launch on the same data must
            // sign in with it again.
            EXPECT_EQ(Prefs::GetString("deviceId"), "");
        } else {
            Manager::Instance->LoginDeviceId();
            WaitFor(Manager::OnPlayFabAuthComplete);
        }
        std::string ids;
        for (const Json& body : game.AllSent("LoginWithAndroidDeviceID"))
            ids += body["AndroidDeviceId"].AsString() + "\n";
        return ids;
    }));
    std::vector<std::string> ids;
    for (std::string id; std::getline(lines, id);) ids.push_back(id);
    return ids;
}

/// Over an unlink and a restart, each launch with a seed of its own.
std::vector<std::string> IdsSignedInOverAnUnlinkAndARestart() {
    // Gives three ids: one from the launch that unlinks and two from the launch after it. The
    // seeds differ so that an id drawn afresh would show up as a different one instead of
    // repeating by chance.
    std::vector<std::string> ids = DeviceIdsOfALaunch(1, /*unlink=*/true);
    std::ranges::copy(DeviceIdsOfALaunch(2, /*unlink=*/false), std::back_inserter(ids));
    return ids;
}

TEST_F(HostedAccount, SignsInWithTheDeviceAndSendsItsTicketOn) {
    LaunchSignedIn();
    const Json silent = Sent("LoginWithAndroidDeviceID");
    EXPECT_EQ(silent["TitleId"].AsString(), "AB12");
    // The fallbacks here and in the next check are the opposite of what is expected, so a missing
    // member fails the test instead of passing as an empty or false one.
    EXPECT_EQ(silent["AndroidDeviceId"].AsString("none"), Prefs::GetString("deviceId"));
    EXPECT_FALSE(silent["CreateAccount"].AsBool(true));
    // The first request is the sign-in itself, which has no ticket yet; the last one must carry
    // the ticket that the sign-in was given.
    EXPECT_FALSE(server.requests().front().headers.contains("X-Authorization"));
    EXPECT_EQ(server.requests().back().headers["X-Authorization"], "TICKET");
    EXPECT_EQ(Prefs::GetString("acc_display"), "Grace");

    Accept("GetAccountInfo", R"({"AccountInfo":{"TitleInfo":{"DisplayName":"Later"}}})");
    // The scene is changed while the answer is still on its way. The manager's instance goes with
    // the scene, but the static event is still raised and the name still saved.
    Manager::Instance->LoginDeviceId();
    Scene::Load("R7 Scene_Options");
    WaitFor(Manager::OnPlayFabAuthComplete);
    EXPECT_TRUE(Sent("LoginWithAndroidDeviceID")["CreateAccount"].AsBool());
    EXPECT_FALSE(Manager::Instance);
    EXPECT_EQ(Prefs::GetString("acc_display"), "Later") << "the answer came after the scene had gone";
}

TEST_F(HostedAccount, TellsAddressesFromUserNamesAndKeepsNoSecret) {
    LaunchSignedIn();
    for (auto [user, isEmail] :
         {std::pair{"a@b.c", true}, {"a.b@c", true}, {"a@b", false}, {"@a.b", false}, {".a@b.c", false}}) {
        Manager::Instance->LoginPlayFab(user, "hunter2");
        WaitFor(Manager::OnPlayFabAuthComplete);
        const Json sent = Sent(isEmail ? "LoginWithEmailAddress" : "LoginWithPlayFab");
        EXPECT_EQ(sent[isEmail ? "Email" : "Username"].AsString(), user);
        EXPECT_EQ(sent["Password"].AsString(), "hunter2");
    }
    Manager::Instance->RegisterUser("ada", "ada@example.org", "hunter2");
    WaitFor(Manager::OnPlayFabAuthComplete);
    EXPECT_EQ(Sent("RegisterPlayFabUser")["Email"].AsString(), "ada@example.org");

    // Joins all stored preferences and all logged lines into one text, so a single search covers
    // both places.
    const std::string kept = player->Execute(R"({"do":"prefs"})").Dump() + testing::PrintToString(LoggedLines());
    EXPECT_THAT(kept, Not(HasSubstr("hunter2")));
    EXPECT_THAT(kept, Not(HasSubstr("TICKET")));
}

TEST_F(HostedAccount, LinksAndUnlinksOnlyWhenTheServiceAgrees) {
    LaunchSignedIn();
    // A reference, so each later check sees the current state; the device id below is a copy, kept
    // to compare with once the manager's own has been emptied.
    const AccountSaver& account = Manager::accountSaver();
    const std::string device = Manager::deviceId();
    Refuse("LinkAndroidDeviceID");
    Manager::Instance->LinkDeviceToPlayFabAcc();
    WaitFor(Manager::OnPlayFabLinkErrorHandler);
    EXPECT_EQ(Manager::msgFromLogin, "No luck");
    EXPECT_FALSE(account.linked);

    for (const char* operation :
         {"AddUsernamePassword", "LinkAndroidDeviceID", "UnlinkAndroidDeviceID", "SendAccountRecoveryEmail"}) {
        Accept(operation);
    }
    Manager::Instance->AddUserPassword("ada", "ada@example.org", "hunter2");
    WaitFor(Manager::OnPlayFabAddUserPass);
    EXPECT_EQ(std::tie(account.userId, account.userEmail, account.linked), std::tuple("ada", "ada@example.org", true));

    // Unlinking some other id clears the linked flag but keeps this device's id. An empty argument
    // clears the id too, and linking afterwards must bring back the same one.
    Manager::Instance->UnLinkDeviceToPlayFabAcc("another");
    WaitFor(Manager::OnPlayFabUnLinkHandler);
    EXPECT_EQ(std::pair(Manager::deviceId(), account.linked), std::pair(device, false));
    Manager::Instance->UnLinkDeviceToPlayFabAcc("");
    WaitFor(Manager::OnPlayFabUnLinkHandler);
    EXPECT_EQ(Manager::deviceId(), "");
    Manager::Instance->LinkDeviceToPlayFabAcc();
    WaitFor(Manager::OnPlayFabLinkHandler);
    EXPECT_EQ(std::pair(Manager::deviceId(), account.linked), std::pair(device, true));

    Manager::Instance->SendRecoveryEmail("ada@example.org");
    EXPECT_EQ(NextMessage(), "A recovery email has been sent.");
}

TEST(HostedDevice, KeepsItsIdThroughAnUnlinkAndARestart) {
    const std::vector<std::string> ids = IdsSignedInOverAnUnlinkAndARestart();
    ASSERT_EQ(ids.size(), 3u);
    // Needed because three empty ids would also be equal to each other.
    EXPECT_THAT(ids.front(), Not(testing::IsEmpty()));
    EXPECT_THAT(ids, testing::Each(ids.front()));
}

TEST(HostedDevice, FromASaveBeforeTheIdWasKeptApartKeepsThatId) {
    // Written before the first launch, with the id under deviceId alone, so the game has to carry
    // it over before the unlink empties that entry.
    WriteSave({.more = {{"deviceId", "5ca1ab1ec0ffee42"}}});
    EXPECT_THAT(IdsSignedInOverAnUnlinkAndARestart(),
                testing::ElementsAre("5ca1ab1ec0ffee42", "5ca1ab1ec0ffee42", "5ca1ab1ec0ffee42"));
}

TEST_F(HostedAccount, AnyBadAnswerEndsInTheErrorMessage) {
    Refuse("LoginWithAndroidDeviceID");
    Launch(server.url());
    Manager::Instance->LoginDeviceId();
    EXPECT_EQ(NextMessage(), "No luck error: ");

    // They fail at different depths: text that is not JSON, an empty body with an error status,
    // data without a ticket, members of the wrong type, 1,048,576 blanks, and a redirect that must
    // not be followed.
    const LoopbackServer::Answer badAnswers[] = {{"<html>"},
                                                 {"", 503},
                                                 {R"({"code":200,"data":{}})"},
                                                 {R"({"data":[1],"errorMessage":7,"errorDetails":3})"},
                                                 {std::string(1 << 20, ' ')},
                                                 {.status = 307, .location = server.url("/elsewhere")}};
    for (const auto& answer : badAnswers) {
        server.On("/Client/LoginWithAndroidDeviceID", answer);
        Manager::Instance->LoginDeviceId();
        EXPECT_THAT(NextMessage(), EndsWith(" error: "));
    }
    EXPECT_EQ(Manager::PlayFabId, "");
    for (const auto& request : server.requests()) EXPECT_NE(request.path, "/elsewhere");
}

TEST_F(HostedAccount, AServerThatNeverAnswersKeepsNobodyOut) {
    server.On("/Client/LoginWithAndroidDeviceID", {.never = true});
    Launch(server.url(), /*timeoutSeconds=*/0.3f);
    player->Tap("PlayNow_Click");
    EXPECT_THAT(NextMessage(), HasSubstr("not available"));
    // Sent off just before the guest button is tapped, so entering as a guest must not depend on
    // the answer.
    Manager::Instance->LoginDeviceId();
    player->Tap("GuestEnter_Click");
    player->WaitForScene("R7 Scene_LoadBar");
}

}  // namespace
}  // namespace Kestrune
