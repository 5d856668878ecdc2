#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "player_data/account/account_client.h"
#include "player_data/account/account_saver.h"

namespace Kestrune {

/// The login scene's account component: signs in with the device id and keeps the account record.
///
/// Answers may come, and later scenes read the record, after the login scene is gone, so all that they touch is
/// static.
class PFabLoginManager : public Component {
public:
    enum class LinkTypes { PlayFab, Facebook, Google, Steam, Kongregate, Custom, Ios, Android, None = -1 };

    using PlayFabAuthenticationCompleteHandler = Event<>;
    using PlayFabAuthenticationErrorHandler = Event<const AccountError&>;
    using PlayFabDeviceAccNotExistHandler = Event<const AccountError&>;
    using PlayFabAddUserPass = Event<>;
    using PlayFabLinkHandler = Event<>;
    using PlayFabLinkErrorHandler = Event<>;
    using PlayFabUnLinkHandler = Event<>;
    using PlayFabUnLinkErrorHandler = Event<>;

    std::string TitleId;  ///< Required.

    /// What the last sign-in, registration or addition used.
    std::string idUsedToLogin, emailUsedToLogin, userUsedToLogin;
    std::string idTemp;  ///< The device id of the last link or unlink.

    static inline Ref<PFabLoginManager> Instance;
    static inline std::optional<UserAccountInfo> AccountInfo;
    static inline std::string PlayFabId;
    static inline std::string msgFromLogin;  ///< Why the last link or unlink failed.

    /// The account information of a sign-in or registration has come, or has failed.
    static inline PlayFabAuthenticationCompleteHandler OnPlayFabAuthComplete;
    static inline PlayFabAuthenticationErrorHandler OnPlayFabAuthError;
    /// The silent sign-in has failed.
    static inline PlayFabDeviceAccNotExistHandler OnDeviceAccNotExist;
    static inline PlayFabAddUserPass OnPlayFabAddUserPass;
    static inline PlayFabLinkHandler OnPlayFabLinkHandler;
    static inline PlayFabLinkErrorHandler OnPlayFabLinkErrorHandler;
    static inline PlayFabUnLinkHandler OnPlayFabUnLinkHandler;
    static inline PlayFabUnLinkErrorHandler OnPlayFabUnLinkErrorHandler;

    /// Loaded on first use, and anew for each visit of the login scene.
    static AccountSaver& accountSaver();

    /// The stored device id; empty when there is none.
    static std::string deviceId();
    static void SetDeviceId(const std::string& id);
    /// The stored id, or else one made for this device.
    static std::string GetDeviceId();
    static bool DeviceIsLinked();
    static std::string GetIdLinked();

    void LoginDeviceIdNotCreate();
    void LoginDeviceId();
    /// `aUser` is a user name or an e-mail address.
    void LoginPlayFab(const std::string& aUser, const std::string& aPass);
    void RegisterUser(const std::string& aUser, const std::string& aEmail, const std::string& aPass);
    void AddUserPassword(const std::string& aUser, const std::string& aEmail, const std::string& aPass);
    void LinkDeviceToPlayFabAcc();
    /// An empty id means this device.
    void UnLinkDeviceToPlayFabAcc(const std::string& aDeviceId);
    void SendRecoveryEmail(const std::string& aEmail);

    /// Takes the player's id and fetches the account information.
    static void HandleLoginResult(const LoginResult& result);
    static void HandleLoginError(const AccountError& error);

    void Awake() override;
    void Start() override;

private:
    static inline LinkTypes _linkType = LinkTypes::None;
    static inline std::optional<AccountSaver> _accountSaver;

    void ForgetIdentitiesUsed();
};

}  // namespace Kestrune
