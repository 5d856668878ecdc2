/*
 * Answers account requests from the preferences, without a server. Signing in with the device id
 * creates or finds the single stored account, and GetAccountInfo works only after that. Requests
 * that need the hosted service get an error, and answers of both kinds go through
 * Http::AnswerLater instead of running inside the call.
 */
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "player_data/account/account_client.h"

namespace Kestrune {
namespace {

/// Holds the id of the device that the account was created for.
constexpr const char* kAccountKey = "acc_local";
constexpr const char* kPlayerId = "LOCAL";

constexpr const char* kNoAccount = "There is no account on this device yet.";
constexpr const char* kNotSignedIn = "You are not signed in.";
constexpr const char* kNeedsService = "This needs the hosted account service, which is not set up.";

template <class... Result>
void Succeed(const Reply<Result...>& reply, Result... result) {
    // The reply and its results are captured by value, since the caller's objects may be gone when
    // the answer runs.
    Http::AnswerLater([=] { reply.onSuccess(result...); });
}

template <class... Result>
void Fail(const Reply<Result...>& reply, const char* message) {
    // HttpCode and ErrorCode keep their default of 0, as no server took part.
    Http::AnswerLater([=] { reply.onError({.ErrorMessage = message}); });
}

class DeviceAccountClient final : public AccountClient {
public:
    void LoginWithAndroidDeviceID(const DeviceIdentity& device, bool createAccount, Reply<LoginResult> reply) override {
        // One id is stored at a time. With "A" stored, a login as "B" fails unless createAccount
        // is set, in which case "B" replaces "A"; the player id is the same for both.
        if (!Prefs::HasKey(kAccountKey) || Prefs::GetString(kAccountKey) != device.id) {
            if (!createAccount) return Fail(reply, kNoAccount);
            Prefs::SetString(kAccountKey, device.id);
            Prefs::Save();
        }
        _signedIn = true;
        Succeed(reply, LoginResult{kPlayerId});
    }

    void GetAccountInfo(Reply<UserAccountInfo> reply) override {
        // The stored id alone is not enough: a login must have succeeded on this object during the
        // run.
        if (!_signedIn) return Fail(reply, kNotSignedIn);
        // DisplayName is left empty, which callers read as an account without a name.
        Succeed(reply, UserAccountInfo{.PlayFabId = kPlayerId, .AndroidDeviceId = Prefs::GetString(kAccountKey)});
    }

    void LoginWithEmailAddress(const std::string&, const std::string&, Reply<LoginResult> reply) override {
        Fail(reply, kNeedsService);
    }
    void LoginWithPlayFab(const std::string&, const std::string&, Reply<LoginResult> reply) override {
        Fail(reply, kNeedsService);
    }
    void RegisterPlayFabUser(const std::string&, const std::string&, const std::string&,
                             Reply<LoginResult> reply) override {
        Fail(reply, kNeedsService);
    }
    void AddUsernamePassword(const std::string&, const std::string&, const std::string&, Reply<> reply) override {
        Fail(reply, kNeedsService);
    }
    void LinkAndroidDeviceID(const DeviceIdentity&, Reply<> reply) override { Fail(reply, kNeedsService); }
    void UnlinkAndroidDeviceID(const std::string&, Reply<> reply) override { Fail(reply, kNeedsService); }
    void SendAccountRecoveryEmail(const std::string&, Reply<> reply) override { Fail(reply, kNeedsService); }

private:
    // Held in memory only, so each new client starts signed out; a failed login leaves it
    // unchanged.
    bool _signedIn = false;
};

}  // namespace

std::unique_ptr<AccountClient> MakeDeviceAccountClient() {
    return std::make_unique<DeviceAccountClient>();
}

}  // namespace Kestrune
