#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {

/// Why an account request failed.
struct AccountError {
    int HttpCode = 0;   ///< 0 when no server answered.
    int ErrorCode = 0;  ///< The service's own number for the fault.
    std::string ErrorMessage = {};
    std::map<std::string, std::vector<std::string>> ErrorDetails = {};
};

struct LoginResult {
    std::string PlayFabId;
};

struct UserAccountInfo {
    std::string PlayFabId = {};
    std::string DisplayName = {};      ///< For this title; empty when the account has none.
    std::string AndroidDeviceId = {};  ///< Empty when no device is linked.
};

/// The device as the account service knows it.
struct DeviceIdentity {
    std::string id;
    std::string model;
    std::string operatingSystem;
};

/// Where an answer goes: exactly one of the two runs, on a later frame.
template <class... Result>
struct Reply {
    std::function<void(const Result&...)> onSuccess;
    std::function<void(const AccountError&)> onError;
};

/// The account operations, answered either on the device or by the hosted service.
class AccountClient {
public:
    virtual ~AccountClient() = default;

    /// The client for `titleId`, kept for the run so that a session outlasts the login scene. The built-in title id
    /// gives the account on the device, any other the hosted service.
    static AccountClient& ForTitle(const std::string& titleId);

    virtual void LoginWithAndroidDeviceID(const DeviceIdentity& device, bool createAccount,
                                          Reply<LoginResult> reply) = 0;
    virtual void LoginWithEmailAddress(const std::string& email, const std::string& password,
                                       Reply<LoginResult> reply) = 0;
    virtual void LoginWithPlayFab(const std::string& user, const std::string& password, Reply<LoginResult> reply) = 0;
    virtual void RegisterPlayFabUser(const std::string& user, const std::string& email, const std::string& password,
                                     Reply<LoginResult> reply) = 0;
    virtual void AddUsernamePassword(const std::string& user, const std::string& email, const std::string& password,
                                     Reply<> reply) = 0;
    virtual void GetAccountInfo(Reply<UserAccountInfo> reply) = 0;
    virtual void LinkAndroidDeviceID(const DeviceIdentity& device, Reply<> reply) = 0;
    virtual void UnlinkAndroidDeviceID(const std::string& deviceId, Reply<> reply) = 0;
    virtual void SendAccountRecoveryEmail(const std::string& email, Reply<> reply) = 0;
};

/// An account kept in the preferences. It has no name, password or e-mail.
std::unique_ptr<AccountClient> MakeDeviceAccountClient();

/// The hosted service's REST interface at `baseUrl`, such as "https://ABCD.playfabapi.com".
std::unique_ptr<AccountClient> MakeHostedAccountClient(std::string titleId, std::string baseUrl, float timeoutSeconds);

}  // namespace Kestrune
