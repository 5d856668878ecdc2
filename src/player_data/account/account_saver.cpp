/*
 * Keeps the display name and a device-used flag in the preferences.
 */
#include "player_data/account/account_saver.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"

namespace Kestrune {
namespace {

constexpr const char* kDeviceUsedKey = "acc_deviceused";

}  // namespace

void AccountSaver::SetDisplayName(const std::string& name) {
    // Trimming only tests for blankness: three spaces become "Guest", but " Ann " keeps its
    // spaces.
    _displayName = Strings::Trim(name).empty() ? GUEST : name;
}

void AccountSaver::Save() const {
    Prefs::SetString(ACC_DISPLAYNAME, _displayName);
    Prefs::Save();
}

void AccountSaver::Load() {
    // Without a stored name the present one stays. A blank stored name turns into "Guest".
    if (Prefs::HasKey(ACC_DISPLAYNAME)) SetDisplayName(Prefs::GetString(ACC_DISPLAYNAME));
}

void AccountSaver::SetDeviceUsed() const {
    Prefs::SetInt(kDeviceUsedKey, 1);
    Prefs::Save();
}

bool AccountSaver::GetDevieUsed() const {
    return Prefs::GetInt(kDeviceUsedKey) > 0;
}

}  // namespace Kestrune
