/*
 * Holds the player's wallet, figures and horses, keeps them in Prefs, and estimates the server's
 * time. LoadLocal reads the figures first, because horsesNum limits how many horse slots
 * LoadHorses looks at. SaveLocal writes the same figures back, and renumbers the horse slots when
 * asked to save horses. UpdateDataExtFromServer replaces the stable by the server's list of ids
 * and hands back the horses that it could only stand in for. The clock is a server time paired
 * with the local running time at which it was set.
 */
#include "player_data/profile/profile_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/backend/answer.h"
#include "player_data/fields.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/stored_horse.h"
#include "player_data/kest_util.h"

namespace Kestrune {
namespace {

constexpr int kLeastCoins = 5;
/// Bounds the load when the saved count is nonsense.
constexpr int kMostHorseEntries = 1000;

// Ties a Prefs key to a member, so that loading and saving walk the same table and cannot disagree
// about a key.
struct Figure {
    std::string_view key;
    int ProfileData::*member;
};

constexpr Figure kFigures[] = {
    {"coins", &ProfileData::coins}, {"gems", &ProfileData::gems},        {"gender", &ProfileData::gender},
    {"color", &ProfileData::color}, {"helds", &ProfileData::eventsHeld}, {"horsesnum", &ProfileData::horsesNum},
    {"hwins", &ProfileData::wins},
};
constexpr std::string_view kUserNameKey = "jumpuserName", kDisplayNameKey = "displayName";

std::string DataKey(int index) {
    return fmt::format("horsedata_{}", index);
}

std::string ItemsKey(int index) {
    return fmt::format("horseitems_{}", index);
}

void GiveDefaultSaddle(Horse& horse) {
    constexpr int id = DefaultItems::SADDLE_PADRAO_ID;
    if (!horse.HasItem(id)) horse.items.push_back(DefaultItems::instance().GetItem(id));
}

}  // namespace

int OfflineCounter::value() const {
    return Prefs::GetInt(_key);
}

// Does not call Prefs::Save itself.
void OfflineCounter::Add(int amount) const {
    Prefs::SetInt(_key, value() + amount);
}

ProfileData& ProfileData::instance() {
    static ProfileData profile;
    return profile;
}

void ProfileData::LoadLocal() {
    userName = Prefs::GetString(kUserNameKey, userName);
    displayName = Prefs::GetString(kDisplayNameKey, displayName);
    // These amounts are only the fallback that the loop below uses when Prefs holds no coins or
    // gems.
    coins = kStartingCoins;
    gems = kStartingGems;
    for (const auto& [key, member] : kFigures) this->*member = Prefs::GetInt(key, this->*member);

    LoadHorses();
    ProtectMoney();
    // With no horse, a wallet below the starting amounts is filled up to them; a larger one is
    // left alone.
    if (horses.empty()) RaiseMoneyTo(kStartingCoins, kStartingGems);
}

void ProfileData::LoadHorses() {
    horses.clear();
    // A saved count of 5000 looks at 1000 slots, and a negative one at none.
    for (int i = 0; i < std::min(horsesNum, kMostHorseEntries); ++i) {
        if (!Prefs::HasKey(DataKey(i))) continue;
        const HorsePtr horse = ReadStoredHorse(Prefs::GetString(DataKey(i)), Prefs::GetString(ItemsKey(i)));
        // Skips data that gives no horse, and a repeated id, of which the first is kept. The list
        // can thus be shorter than horsesNum until horses are next added, removed or saved.
        if (!horse || GetHorse(horse->id)) continue;
        horse->needUpdate = false;
        GiveDefaultSaddle(*horse);
        horses.push_back(horse);
    }
}

void ProfileData::SaveLocal(bool saveHorses) {
    ProtectMoney();
    if (saveHorses) {
        // The count doubles as the slot number, so three horses fill slots 0 to 2 without gaps.
        // Higher slots from a longer list are not erased, but loading stops before them. This must
        // come before the figures are written, since horsesNum is one of them.
        horsesNum = 0;
        for (const HorsePtr& horse : horses) {
            Prefs::SetString(DataKey(horsesNum), horse->GetDataString());
            Prefs::SetString(ItemsKey(horsesNum), horse->GetItemsString());
            ++horsesNum;
        }
    }
    Prefs::SetString(kUserNameKey, userName);
    Prefs::SetString(kDisplayNameKey, displayName);
    for (const auto& [key, member] : kFigures) Prefs::SetInt(key, this->*member);
    Prefs::Save();
}

void ProfileData::ProtectMoney() {
    RaiseMoneyTo(kLeastCoins, 0);
}

void ProfileData::RaiseMoneyTo(int leastCoins, int leastGems) {
    coins = std::max(coins, leastCoins);
    gems = std::max(gems, leastGems);
}

bool ProfileData::LocalDataExisits() const {
    return Prefs::HasKey(DataKey(0)) || Prefs::HasKey(DataKey(1));
}

// Compares the id of each horse through its pointer, so the list must not hold a null.
HorsePtr ProfileData::GetHorse(std::string_view id) const {
    const auto found = std::ranges::find(horses, id, &Horse::id);
    return found == horses.end() ? nullptr : *found;
}

bool ProfileData::AddHorse(HorsePtr horse) {
    // Ids are unique in the stable; a second horse with the same id is refused and the profile
    // stays as it was.
    if (GetHorse(horse->id)) return false;
    GiveDefaultSaddle(*horse);
    // A catalogue horse may still wear the tack that it was lent as a rival.
    horse->SettemsAI(nullptr, nullptr, nullptr);
    horses.push_back(std::move(horse));
    horsesNum = int(horses.size());
    return true;
}

bool ProfileData::RemoveHorse(HorsePtr horse) {
    // Compares pointers, not ids: a separate object with the same id removes nothing, and the
    // result is still true.
    std::erase(horses, horse);
    horsesNum = int(horses.size());
    return true;
}

std::vector<HorsePtr> ProfileData::GetNotCalfHorses(bool includeFemales, bool includeMales) const {
    std::vector<HorsePtr> grown;
    for (const HorsePtr& horse : horses) {
        if (horse->IsCalf(estimatedServerTime())) continue;
        // A horse whose gender is neither female nor male is left out whatever the flags say.
        const auto sex = EGender(horse->gender);
        if ((sex == EGender::female && includeFemales) || (sex == EGender::male && includeMales)) {
            grown.push_back(horse);
        }
    }
    return grown;
}

Vec2 ProfileData::GetMinMaxStamina() const {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    // The highest comes first in the result, as x, and the lowest second. The starting values also
    // limit it: the lowest is never above 500, and the highest never below 0.
    int highest = 0, lowest = 500;
    for (const auto* list : {&horses, &catalogue.horsesG2, &catalogue.horsesG1}) {
        for (const HorsePtr& horse : *list) {
            highest = std::max(highest, horse->stamina);
            lowest = std::min(lowest, horse->stamina);
        }
    }
    return Vec2(highest, lowest);
}

std::vector<HorsePtr> ProfileData::UpdateDataExtFromServer(const Answer& answer) {
    SetServerTime(KestUtil::GetDateTimeFromDataResult(answer));
    std::vector<HorsePtr> placeholders;
    if (answer.Has("horsesids")) {
        std::vector<std::string> ids = Strings::Split(answer["horsesids"], ',');
        // A single id that is not above zero, such as "0", stands for an empty stable.
        if (ids.size() == 1 && ParseInt(ids.front()) <= 0) ids.clear();
        horses.clear();
        for (const std::string& id : ids) {
            HorsePtr horse = DefaultHorses::instance().GetHorseById(id);
            // The placeholder in the returned list is the same object as the one in the stable, so
            // a caller that fills it in changes the player's horse too.
            if (!horse) horse = placeholders.emplace_back(std::make_shared<Horse>(id, "noname", "ANGLO", 2));
            horses.push_back(horse);
        }
    }
    SaveLocal(true);
    return placeholders;
}

void ProfileData::SetServerTime(DateTime time) {
    // Both values must be set together, because the estimate adds the time passed since the second
    // to the first.
    _serverTimeLogin = time;
    _realTimeAtStartup = Time::realtime();
}

void ProfileData::SetServerTime(std::string_view dateString) {
    const DateTime time = KestUtil::GetDateTimeFromString(dateString, 0);
    SetServerTime(time);
    Log::Info(" *** UTC LOGIN {} to {}", dateString, KestUtil::ForLog(time));
}

float ProfileData::realtimeSinceLogin() const {
    return float(Time::realtime() - _realTimeAtStartup);
}

DateTime ProfileData::estimatedServerTime() const {
    // If the server said 12:00:00 and 90 seconds have passed since, this gives 12:01:30.
    return _serverTimeLogin.AddSeconds(Time::realtime() - _realTimeAtStartup);
}

}  // namespace Kestrune
