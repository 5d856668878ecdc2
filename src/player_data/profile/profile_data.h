#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/math/math.h"
#include "player_data/gender.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class Answer;

/// What the panels must redraw, and the ration being bought. Whoever redraws a figure clears its flag.
struct RefreshData {
    bool refreshCoins = false;
    bool refreshCash = false;  ///< Gems.
    bool refreshCondition = false;
    bool refreshConfidence = false;
    int currentFoodCoinsPrice = 0;
    int currentFoodGemsPrice = 0;
    int currentFoodType = 1;
};

/// A total of the current user's offline results, kept in the preferences. Adding to it does not save them.
class OfflineCounter {
public:
    explicit OfflineCounter(std::string key) : _key(std::move(key)) {}

    int value() const;
    void Add(int amount) const;

private:
    std::string _key;
};

/// The player's money, results, names and horses. Screens change it directly and then call `SaveLocal`.
class ProfileData {
public:
    static constexpr int MAX_HORSES = 20;
    /// What a player without horses has at least.
    static constexpr int kStartingCoins = 600, kStartingGems = 5;

    static ProfileData& instance();

    /// Never fails: a horse that is missing, unreadable or already there is skipped.
    void LoadLocal();
    /// Runs `ProtectMoney` first.
    void SaveLocal(bool saveHorses);
    bool LocalDataExisits() const;
    /// Leaves the player with at least 5 coins, and no debt in gems. Does not save.
    void ProtectMoney();

    HorsePtr GetHorse(std::string_view id) const;
    /// Adds the record itself and gives it the default saddle; false when its id is already owned. Does not save.
    bool AddHorse(HorsePtr horse);
    /// Does not save. Always true.
    bool RemoveHorse(HorsePtr horse);
    bool CanGetNewHorse() const { return int(horses.size()) < MAX_HORSES; }
    std::vector<HorsePtr> GetNotCalfHorses(bool includeFemales, bool includeMales) const;
    /// The highest (x) and lowest (y) stamina of the owned and the catalogue horses.
    Vec2 GetMinMaxStamina() const;
    /// Replaces the horses by those that an answer of "getPlayerDataExt" lists, and saves. Gives the placeholders made
    /// for ids outside the catalogue, whose data must still be fetched. Throws `FormatError`.
    std::vector<HorsePtr> UpdateDataExtFromServer(const Answer& answer);

    void SetServerTime(DateTime time);
    void SetServerTime(std::string_view dateString);
    DateTime serverTimeLogin() const { return _serverTimeLogin; }
    /// Seconds since the server time was set.
    float realtimeSinceLogin() const;
    /// The game's "now": the server time as last set, plus the real time since.
    DateTime estimatedServerTime() const;

    OfflineCounter winsOff() const { return OfflineCounter("winsoff_" + userName); }
    OfflineCounter heldOff() const { return OfflineCounter("heldoff_" + userName); }
    OfflineCounter gemOff() const { return OfflineCounter("gemoff_" + userName); }
    OfflineCounter prizeOff() const { return OfflineCounter("prizeoff_" + userName); }
    OfflineCounter costOff() const { return OfflineCounter("costoff_" + userName); }

    EGender egender() const { return EGender(gender); }

    std::string userName;
    std::string displayName;
    int coins = 0;
    int gems = 0;
    int wins = 0;
    int eventsHeld = 0;
    int gender = 0;  ///< The rider's, as an `EGender`.
    int color = 0;   ///< Of the rider's competition outfit.

    std::vector<HorsePtr> horses;  ///< In the order of purchase, calves included.
    int horsesNum = 0;             ///< The saved count, which a load that skips a horse leaves above the list's.
    HorsePtr currentHorse;         ///< The horse that the screen or the world action works on.
    int currentHorseIdx = 0;

    RefreshData refreshData;
    bool showHorseWornItems = false;
    bool modeoff = false;  ///< Playing offline.
    bool askedReview = false;

private:
    ProfileData() = default;
    ProfileData(const ProfileData&) = delete;

    void LoadHorses();
    void RaiseMoneyTo(int leastCoins, int leastGems);

    DateTime _serverTimeLogin;
    double _realTimeAtStartup = 0;
};

}  // namespace Kestrune
