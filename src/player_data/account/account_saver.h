#pragma once

#include <string>

namespace Kestrune {

/// The player's account record. Only the display name is stored; the rest lives for the run.
class AccountSaver {
public:
    static constexpr const char* GUEST = "Guest";
    static constexpr const char* ACC_DISPLAYNAME = "acc_display";

    std::string deviceId;   ///< At the last arrival of account information.
    std::string userId;     ///< The user name last added to the account.
    std::string userEmail;  ///< The e-mail last added to the account.
    bool linked = false;

    /// Never blank: "Guest" stands for none.
    const std::string& displayName() const { return _displayName; }
    void SetDisplayName(const std::string& name);

    void Save() const;
    void Load();

    static bool isEmpty(const std::string& aString) { return aString.empty(); }
    bool IdIsEmpty() const { return isEmpty(deviceId); }
    bool UserIdIsEmpty() const { return isEmpty(userId); }
    bool UserIsEmpty() const { return isEmpty(userId) && isEmpty(userEmail); }

    void SetDeviceUsed() const;
    bool GetDevieUsed() const;

private:
    std::string _displayName = GUEST;
};

}  // namespace Kestrune
