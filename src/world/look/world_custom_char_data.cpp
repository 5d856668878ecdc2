/*
 * Keeps the rider's look in one record for the whole process and moves it to and from the
 * preferences. A single table pairs keys with fields, so loading and saving cannot drift apart;
 * gender stays outside it because it is a reference and needs a default.
 */
#include "world/look/world_custom_char_data.h"

#include <utility>

#include "engine/storage/prefs.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

constexpr const char* kGenderKey = "gender";
constexpr std::pair<const char*, int WorldCustomCharData::*> kEntries[] = {
    {"customBeard", &WorldCustomCharData::currentBeard},
    {"customHat", &WorldCustomCharData::currentHat},
    {"customHair", &WorldCustomCharData::currentHair},
    {"customSkinColor", &WorldCustomCharData::currentSkinColor},
    {"customHairColor", &WorldCustomCharData::currentHairColor},
    {"customEDClothes", &WorldCustomCharData::currentEveryDayClothes},
    {"customClothes", &WorldCustomCharData::currentCompetitionClothes},
};

int MaleUnlessChosen(int gender) {
    return gender == int(EGender::none) ? int(EGender::male) : gender;
}

}  // namespace

// The member binds to the profile's own field, so the correction in the body changes the profile
// as well.
WorldCustomCharData::WorldCustomCharData() : currentGender(ProfileData::instance().gender) {
    currentGender = MaleUnlessChosen(currentGender);
}

WorldCustomCharData& WorldCustomCharData::instance() {
    static WorldCustomCharData record;
    return record;
}

// Overwrites whatever the record holds, unsaved choices included.
void WorldCustomCharData::Load() {
    currentGender = MaleUnlessChosen(Prefs::GetInt(kGenderKey));
    for (const auto& [key, field] : kEntries) this->*field = Prefs::GetInt(key);
    loaded = true;
}

void WorldCustomCharData::Save() {
    Prefs::SetInt(kGenderKey, currentGender);
    for (const auto& [key, field] : kEntries) Prefs::SetInt(key, this->*field);
    Prefs::Save();
}

}  // namespace Kestrune
