/*
 * Shows the player's totals and rider, and collects changes of gender and colour. The setters
 * write to the profile at once and raise needUpdate through NoteChange. Sending and storing wait
 * until the player leaves, when both ways out call SaveChanges before loading the next scene.
 */
#include "stable/menus/ui_mgr_profile.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/backend/backend_components.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "world/look/world_custom_char_data.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIMgr_Profile::Start() {
    SetupPanel();
    SetupJokey();
    if (!btnOptions) return;
    btnOptions->onClick.Add(this, [this] {
        SaveChanges();
        Scene::Load("R7 Scene_Options");
    });
}

void UIMgr_Profile::SetupPanel() {
    const ProfileData& profile = ProfileData::instance();
    ShowWallet(txtCoins, txtGems);
    WUI_Util::SetText(txtHeld, std::to_string(profile.eventsHeld));
    WUI_Util::SetText(txtHorsesNum, std::to_string(profile.horsesNum));
    WUI_Util::SetText(txtWins, std::to_string(profile.wins));
}

void UIMgr_Profile::SetupJokey() {
    // Until the look has loaded, the rider objects are left as they are.
    if (const auto& look = WorldCustomCharData::instance(); look.loaded) SetRider(rider, f_rider, look.currentGender);
}

void UIMgr_Profile::SetJokeyGender(int aGender) {
    ProfileData::instance().gender = aGender;
    NoteChange();
}

void UIMgr_Profile::SetJokeyColor(int aColor) {
    ProfileData::instance().color = aColor;
    NoteChange();
}

// Shared end of both setters: it must follow the write to the profile, since SaveChanges reads the
// values from there.
void UIMgr_Profile::NoteChange() {
    FSounds::instance().PlaySound(ESoundType::clip3);
    needUpdate = true;
    SetupJokey();
}

void UIMgr_Profile::SaveChanges() {
    // Leaving without a change costs no request and no write.
    if (!needUpdate) return;
    ProfileData& profile = ProfileData::instance();
    PlayFabCallMgr::instance().UpdateUserBasicData(profile.gender, profile.color);
    profile.SaveLocal(false);
}

void UIMgr_Profile::CloseProfile() {
    Click();
    SaveChanges();
    Scene::Load("R7 Scene_LoadBar");
}

}  // namespace Kestrune
