#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "player_data/account/account_client.h"

namespace Kestrune {
namespace {

using Members = Json::Members;

constexpr int kLongestMessage = 200;  ///< What a message box has room for.
constexpr const char* kUnreadable = "The account service sent an answer that cannot be read.";

AccountError ReadError(const HttpResponse& response, const Json& answer) {
    AccountError error{.HttpCode = response.status,
                       .ErrorCode = answer["errorCode"].AsInt(),
                       .ErrorMessage = Strings::Left(answer["errorMessage"].AsString(), kLongestMessage)};
    if (error.ErrorMessage.empty()) {
        error.ErrorMessage =
            response.ok() ? kUnreadable : fmt::format("The account service is not available ({}).", response.error);
    }
    for (const auto& [key, lines] : answer["errorDetails"].members()) {
        for (const Json& line : lines.items()) error.ErrorDetails[key].push_back(line.AsString());
    }
    return error;
}

class HostedAccountClient final : public AccountClient {
public:
    HostedAccountClient(std::string titleId, std::string baseUrl, float timeoutSeconds)
        : _titleId(std::move(titleId)), _baseUrl(std::move(baseUrl)), _timeoutSeconds(timeoutSeconds) {}

    void LoginWithAndroidDeviceID(const DeviceIdentity& device, bool createAccount, Reply<LoginResult> reply) override {
        Json request = Describe(device);
        request.Set("CreateAccount", createAccount);
        SignIn("LoginWithAndroidDeviceID", std::move(request), std::move(reply));
    }

    void LoginWithEmailAddress(const std::string& email, const std::string& password,
                               Reply<LoginResult> reply) override {
        SignIn("LoginWithEmailAddress", Members{{"Email", email}, {"Password", password}}, std::move(reply));
    }

    void LoginWithPlayFab(const std::string& user, const std::string& password, Reply<LoginResult> reply) override {
        SignIn("LoginWithPlayFab", Members{{"Username", user}, {"Password", password}}, std::move(reply));
    }

    void RegisterPlayFabUser(const std::string& user, const std::string& email, const std::string& password,
                             Reply<LoginResult> reply) override {
        SignIn("RegisterPlayFabUser", Members{{"Username", user}, {"Email", email}, {"Password", password}},
               std::move(reply));
    }

    void AddUsernamePassword(const std::string& user, const std::string& email, const std::string& password,
                             Reply<> reply) override {
        Command("AddUsernamePassword", Members{{"Username", user}, {"Email", email}, {"Password", password}}, *_ticket,
                std::move(reply));
    }

    void GetAccountInfo(Reply<UserAccountInfo> reply) override {
        const auto read = [reply](const Json& data) {
            const Json& info = data["AccountInfo"];
            if (!info.isObject()) return reply.onError({.ErrorMessage = kUnreadable});
            reply.onSuccess({.PlayFabId = info["PlayFabId"].AsString(),
                             .DisplayName = info["TitleInfo"]["DisplayName"].AsString(),
                             .AndroidDeviceId = info["AndroidDeviceInfo"]["AndroidDeviceId"].AsString()});
        };
        Post("GetAccountInfo", Members{}, *_ticket, {read, reply.onError});
    }

    void LinkAndroidDeviceID(const DeviceIdentity& device, Reply<> reply) override {
        Command("LinkAndroidDeviceID", Describe(device), *_ticket, std::move(reply));
    }

    void UnlinkAndroidDeviceID(const std::string& deviceId, Reply<> reply) override {
        Command("UnlinkAndroidDeviceID", Members{{"AndroidDeviceId", deviceId}}, *_ticket, std::move(reply));
    }

    void SendAccountRecoveryEmail(const std::string& email, Reply<> reply) override {
        Command("SendAccountRecoveryEmail", Members{{"TitleId", _titleId}, {"Email", email}}, "", std::move(reply));
    }

private:
    static Json Describe(const DeviceIdentity& device) {
        return Members{{"AndroidDeviceId", device.id}, {"AndroidDevice", device.model}, {"OS", device.operatingSystem}};
    }

    void SignIn(const char* operation, Json request, Reply<LoginResult> reply) {
        request.Set("TitleId", _titleId);
        const auto read = [reply, ticket = _ticket](const Json& data) {
            const std::string id = data["PlayFabId"].AsString();
            const std::string newTicket = data["SessionTicket"].AsString();
            if (id.empty() || newTicket.empty()) return reply.onError({.ErrorMessage = kUnreadable});
            *ticket = newTicket;
            reply.onSuccess({id});
        };
        Post(operation, request, "", {read, reply.onError});
    }

    void Command(const char* operation, const Json& request, const std::string& ticket, Reply<> reply) {
        Post(operation, request, ticket, {[done = reply.onSuccess](const Json&) { done(); }, reply.onError});
    }

    void Post(const char* operation, const Json& request, const std::string& ticket, Reply<Json> reply) {
        HttpRequest http{.url = fmt::format("{}/Client/{}", _baseUrl, operation),
                         .headers = {{"Content-Type", "application/json"}},
                         .body = request.Dump(),
                         .timeoutSeconds = _timeoutSeconds};
        if (!ticket.empty()) http.headers.emplace_back("X-Authorization", ticket);
        Http::Send(http, [reply = std::move(reply)](const HttpResponse& response) {
            const Json answer = Json::Parse(response.body).value_or(Json());
            if (const Json& data = answer["data"]; response.ok() && data.isObject()) {
                reply.onSuccess(data);
            } else {
                reply.onError(ReadError(response, answer));
            }
        });
    }

    std::string _titleId;
    std::string _baseUrl;
    float _timeoutSeconds;
    /// The session's secret: in memory only, and shared with sign-ins still under way.
    std::shared_ptr<std::string> _ticket = std::make_shared<std::string>();
};

}  // namespace

std::unique_ptr<AccountClient> MakeHostedAccountClient(std::string titleId, std::string baseUrl, float timeoutSeconds) {
    return std::make_unique<HostedAccountClient>(std::move(titleId), std::move(baseUrl), timeoutSeconds);
}

}  // namespace Kestrune
