#include "player_data/account/pfab_login_manager.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/operator_settings.h"

namespace Kestrune {
namespace {

constexpr const char* kDeviceIdKey = "deviceId";
/// The id of this device, written once and never changed, whereas an unlink empties "deviceId".
constexpr const char* kDrawnIdKey = "acc_drawnid";
constexpr int kDeviceIdDigits = 16;

std::string titleInUse = OperatorSettings::kBuiltInTitleId;

AccountClient& Client() {
    return AccountClient::ForTitle(titleInUse);
}

/// Drawn on the first start and kept, as this platform has no id of its own to give. A save from before it was
/// kept apart has it in "deviceId" alone, and keeps that one.
std::string MadeDeviceId() {
    if (Prefs::HasKey(kDrawnIdKey)) return Prefs::GetString(kDrawnIdKey);
    std::string id = Prefs::GetString(kDeviceIdKey);
    if (id.empty()) {
        while (id.size() < kDeviceIdDigits) id += "0123456789abcdef"[Random::Range(0, 16)];
    }
    Prefs::SetString(kDrawnIdKey, id);
    Prefs::Save();
    return id;
}

DeviceIdentity ThisDevice(std::string id) {
    return {std::move(id), Device::model, Device::operatingSystem};
}

bool IsEmail(const std::string& user) {
    const auto standsAfterTheStart = [&](char mark) { return user.find(mark) != user.npos && user[0] != mark; };
    return standsAfterTheStart('@') && standsAfterTheStart('.');
}

void Show(const std::string& message) {
    if (MsgManager::instance) MsgManager::instance->ShowMsg(Text::Escape(message));
}

void ShowError(const AccountError& error) {
    Show(error.ErrorMessage);
}

void TakeAccountInfo(const UserAccountInfo& info) {
    PFabLoginManager::AccountInfo = info;
    AccountSaver& account = PFabLoginManager::accountSaver();
    // An account without a name must not wipe the one that the player typed.
    if (!Strings::Trim(info.DisplayName).empty()) account.SetDisplayName(info.DisplayName);
    account.deviceId = PFabLoginManager::deviceId();
    account.Save();
    PFabLoginManager::OnPlayFabAuthComplete.Raise();
}

void SetLinked(bool linked) {
    PFabLoginManager::accountSaver().linked = linked;
    PFabLoginManager::accountSaver().Save();
}

/// The error handler of a link or an unlink.
auto LinkFailure(const char* label, Event<>& event) {
    return [label, &event](const AccountError& error) {
        Log::Info("{}{}", label, error.ErrorMessage);
        PFabLoginManager::msgFromLogin = error.ErrorMessage;
        event.Raise();
    };
}

}  // namespace

void PFabLoginManager::Awake() {
    if (TitleId.empty()) return Log::Error("The title id must be filled in on the login manager's object");
    titleInUse = TitleId;
    Instance = this;
    _accountSaver.reset();
}

void PFabLoginManager::Start() {
    AccountInfo.reset();
    msgFromLogin.clear();
    _linkType = LinkTypes::Android;
    if (deviceId().empty()) SetDeviceId(GetDeviceId());
    LoginDeviceIdNotCreate();
}

AccountSaver& PFabLoginManager::accountSaver() {
    if (!_accountSaver) _accountSaver.emplace().Load();
    return *_accountSaver;
}

std::string PFabLoginManager::deviceId() {
    return Prefs::GetString(kDeviceIdKey);
}

void PFabLoginManager::SetDeviceId(const std::string& id) {
    MadeDeviceId();  // before an older save's only copy of it is overwritten
    Prefs::SetString(kDeviceIdKey, id);
    Prefs::Save();
}

std::string PFabLoginManager::GetDeviceId() {
    if (_linkType != LinkTypes::Android) return "";
    return deviceId().empty() ? MadeDeviceId() : deviceId();
}

bool PFabLoginManager::DeviceIsLinked() {
    return Strings::Length(GetIdLinked()) >= 2 && GetIdLinked() == deviceId();
}

std::string PFabLoginManager::GetIdLinked() {
    return AccountInfo ? AccountInfo->AndroidDeviceId : "";
}

void PFabLoginManager::ForgetIdentitiesUsed() {
    idUsedToLogin = emailUsedToLogin = userUsedToLogin = "";
}

void PFabLoginManager::LoginDeviceIdNotCreate() {
    ForgetIdentitiesUsed();
    const auto onError = [](const AccountError& error) { OnDeviceAccNotExist.Raise(error); };
    Client().LoginWithAndroidDeviceID(ThisDevice(deviceId()), /*createAccount=*/false, {HandleLoginResult, onError});
}

void PFabLoginManager::LoginDeviceId() {
    ForgetIdentitiesUsed();
    std::string id = deviceId();
    if (id.empty()) id = idUsedToLogin = MadeDeviceId();
    Client().LoginWithAndroidDeviceID(ThisDevice(id), /*createAccount=*/true, {HandleLoginResult, HandleLoginError});
}

void PFabLoginManager::LoginPlayFab(const std::string& aUser, const std::string& aPass) {
    ForgetIdentitiesUsed();
    if (IsEmail(aUser)) {
        emailUsedToLogin = aUser;
        Client().LoginWithEmailAddress(aUser, aPass, {HandleLoginResult, HandleLoginError});
    } else {
        userUsedToLogin = aUser;
        Client().LoginWithPlayFab(aUser, aPass, {HandleLoginResult, HandleLoginError});
    }
}

void PFabLoginManager::RegisterUser(const std::string& aUser, const std::string& aEmail, const std::string& aPass) {
    userUsedToLogin = aUser;
    emailUsedToLogin = aEmail;
    Client().RegisterPlayFabUser(aUser, aEmail, aPass, {HandleLoginResult, ShowError});
}

void PFabLoginManager::AddUserPassword(const std::string& aUser, const std::string& aEmail, const std::string& aPass) {
    userUsedToLogin = aUser;
    emailUsedToLogin = aEmail;
    const auto onSuccess = [aUser, aEmail] {
        accountSaver().userId = aUser;
        accountSaver().userEmail = aEmail;
        SetLinked(true);
        OnPlayFabAddUserPass.Raise();
    };
    const auto onError = [self = Ref(*this)](const AccountError& error) {
        if (self) self->emailUsedToLogin.clear();
        ShowError(error);
    };
    Client().AddUsernamePassword(aUser, aEmail, aPass, {onSuccess, onError});
}

void PFabLoginManager::LinkDeviceToPlayFabAcc() {
    idTemp = GetDeviceId();
    const auto onSuccess = [id = idTemp] {
        SetDeviceId(id);
        SetLinked(true);
        OnPlayFabLinkHandler.Raise();
    };
    Client().LinkAndroidDeviceID(ThisDevice(idTemp),
                                 {onSuccess, LinkFailure(" LINK ERROR:", OnPlayFabLinkErrorHandler)});
}

void PFabLoginManager::UnLinkDeviceToPlayFabAcc(const std::string& aDeviceId) {
    idTemp = aDeviceId.empty() ? GetDeviceId() : aDeviceId;
    const auto onSuccess = [id = idTemp] {
        if (id == deviceId()) SetDeviceId("");
        SetLinked(false);
        OnPlayFabUnLinkHandler.Raise();
    };
    Client().UnlinkAndroidDeviceID(idTemp, {onSuccess, LinkFailure(" UNLINK ERROR:", OnPlayFabUnLinkErrorHandler)});
}

void PFabLoginManager::SendRecoveryEmail(const std::string& aEmail) {
    Client().SendAccountRecoveryEmail(aEmail, {[] { Show(MsgManager::MSG_EMAILSENT()); }, ShowError});
}

void PFabLoginManager::HandleLoginResult(const LoginResult& result) {
    PlayFabId = result.PlayFabId;
    const auto onError = [id = PlayFabId](const AccountError& error) {
        Log::Info("{}", error.ErrorMessage);
        AccountInfo = UserAccountInfo{.PlayFabId = id};
        OnPlayFabAuthComplete.Raise();
    };
    Client().GetAccountInfo({TakeAccountInfo, onError});
}

void PFabLoginManager::HandleLoginError(const AccountError& error) {
    Show(error.ErrorMessage + " error: ");
}

}  // namespace Kestrune
