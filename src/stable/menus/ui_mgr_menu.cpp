/*
 * Fills the name label, then stores the rating mark in both profile and preferences.
 */
#include "stable/menus/ui_mgr_menu.h"

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

constexpr const char* kGuest = "Guest";
constexpr const char* kRatingKey = "q4askforrate";
constexpr int kEventsBeforeRating = 4;

}  // namespace

void UIMgr_Menu::Start() {
    ProfileData& profile = ProfileData::instance();
    if (txtuser) {
        // Only in this mode does the profile itself take the guest name; otherwise just the label
        // shows it.
        if (profile.modeoff && profile.userName.empty()) profile.userName = kGuest;
        txtuser->text = profile.userName.empty() ? kGuest : Text::Escape(profile.userName);
    }

    // Three events are too few, the fourth is enough.
    if (profile.askedReview || profile.eventsHeld < kEventsBeforeRating || Prefs::HasKey(kRatingKey)) return;
    profile.askedReview = true;
    Prefs::SetInt(kRatingKey, 1);
    Prefs::Save();
}

}  // namespace Kestrune
