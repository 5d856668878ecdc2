#include "player_data/backend/kf_server.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/backend/foal.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/ration.h"
#include "player_data/profile/profile_data.h"
#include "player_data/saturating.h"

namespace Kestrune::KestFab {
namespace {

constexpr int kAccepted = 1;
constexpr int kMostWinnings = 2500;
/// This place, and any below it, is paid without the limit on winnings.
constexpr int kUnlimitedPlace = -100;

Answer AddDateToDic(Answer answer) {
    const DateTime now = Time::Now();
    answer.Append({{"year", now.year()},
                   {"month", now.month()},
                   {"day", now.day()},
                   {"hours", now.hour()},
                   {"minuts", now.minute()},
                   {"seconds", now.second()}});
    return answer;
}

HorsePtr GetHorsePlayer(std::string_view id) {
    return ProfileData::instance().GetHorse(id);
}

/// Calendar days, however few hours lie between.
int DaysBetween(DateTime date1, DateTime date2) {
    return int((date2.date() - date1.date()).totalDays());
}

/// Fitness or morale after the loss of the days missed and the gain of today's care.
int AfterCare(int value, int days, float lossPerDay, int gain, int limit) {
    const float left = std::max(Horse::COND_LIMIT_MIN, float(value) - float(days) * lossPerDay);
    return int(std::min(float(limit), left + float(gain)));
}

Answer DoBuy(const Horse& horse) {
    const ProfileData& profile = ProfileData::instance();
    int code = kAccepted;
    if (horse.coinsPrice > profile.coins) {
        code = -1;
    } else if (horse.gemsPrice > profile.gems) {
        code = -2;
    } else if (!profile.CanGetNewHorse()) {
        return AddDateToDic({{"ret", -7}});
    } else if (GetHorsePlayer(horse.id)) {
        code = -3;
    }
    return AddDateToDic({{"ret", code},
                         {"playerCoins", profile.coins},
                         {"coinsPrice", horse.coinsPrice},
                         {"playerGem", profile.gems},
                         {"gemsPrice", horse.gemsPrice}});
}

int GemsForPlace(int place) {
    switch (place) {
        case 1: return KFServer::GEM_PER_WIN;
        case 2: return KFServer::GEM_PER_2ND;
        case 3:
        case 4: return KFServer::GEM_PER_3ND;
        default: return 0;
    }
}

}  // namespace

Answer KFServer::getPlayerData(std::string_view /*args*/) const {
    const ProfileData& profile = ProfileData::instance();
    const int horseCount = int(profile.horses.size());
    return {
        {"coins", profile.coins},
        {"gems", profile.gems},
        {"gender", profile.gender},
        {"color", profile.color},
        {"wins", profile.wins},
        {"held", horseCount},  // Horses held, not events.
        {"horsesnum", horseCount},
        {"aGROOMIN_LOSE", int(Horse::GROOMIN_LOSE)},
        {"aGROOMIN_INC", int(Horse::GROOMIN_INC)},
        {"aFOOD_LOSE", int(Horse::FOOD_LOSE)},
        {"aFOOD_INC_1", int(Horse::FOOD_INC_1)},
        {"aFOOD_INC_2", int(Horse::FOOD_INC_2)},
        {"aFOOD_INC_3", int(Horse::FOOD_INC_3)},
        {"aFOOD_COINS_2", int(Horse::FOOD_COINS_2)},
        {"aFOOD_GEM_2", int(Horse::FOOD_GEM_2)},
        {"aFOOD_COINS_3", int(Horse::FOOD_COINS_3)},
        {"aFOOD_GEM_3", int(Horse::FOOD_GEM_3)},
        {"aCOND_LIMIT_MIN", int(Horse::COND_LIMIT_MIN)},
        {"aCOND_LIMIT1", int(Horse::COND_LIMIT1)},
        {"aCOND_LIMIT2", int(Horse::COND_LIMIT2)},
        {"aCOND_LIMIT3", int(Horse::COND_LIMIT3)},
    };
}

Answer KFServer::getPlayerDataExt(std::string_view /*args*/) const {
    std::string ids;
    for (const HorsePtr& horse : ProfileData::instance().horses) ids += (ids.empty() ? "" : ",") + horse->id;
    return AddDateToDic({{"horsesids", ids.empty() ? "0" : ids}});
}

Answer KFServer::getHorseData(std::string_view horseId) const {
    const HorsePtr horse = GetHorsePlayer(horseId);
    return {{"horsedata", horse ? horse->GetDataString() : ""}, {"horseitems", horse ? horse->GetItemsString() : ""}};
}

Answer KFServer::buyHorse(std::string_view dataString, std::string_view itemsString) const {
    return DoBuy(Horse(dataString, itemsString));
}

Answer KFServer::sellHorse(std::string_view dataString) const {
    const ProfileData& profile = ProfileData::instance();
    const Horse horse(dataString, "");
    if (profile.horses.size() < 2) return {{"ret", -1}};
    return {{"ret", GetHorsePlayer(horse.id) ? kAccepted : -2}};
}

Answer KFServer::grooming(std::string_view horseId) const {
    const ProfileData& profile = ProfileData::instance();
    const HorsePtr horse = GetHorsePlayer(horseId);
    if (!horse) return {{"ret", -4}};
    const int days = Horse::DaysMissed(DaysBetween(horse->lastTimeGroomed, Time::Now()));
    if (days <= 0) {
        return {{"ret", -4},
                {"coins", profile.coins},
                {"coinsPrice", horse->coinsPrice},
                {"playerGem", profile.gems},
                {"gemsPrice", horse->gemsPrice}};
    }

    horse->lastTimeGroomed = Time::Now();
    horse->confidence =
        AfterCare(horse->confidence, days, Horse::GROOMIN_LOSE, int(Horse::GROOMIN_INC), int(Horse::MAX_ATTR));
    return AddDateToDic({{"ret", kAccepted}, {"horsedata", horse->GetDataString()}});
}

Answer KFServer::feeding(std::string_view horseId, int food) const {
    const ProfileData& profile = ProfileData::instance();
    const HorsePtr horse = GetHorsePlayer(horseId);
    const int days = horse ? Horse::DaysMissed(DaysBetween(horse->lastTimeAte, Time::Now())) : 0;
    if (days <= 0) return {{"ret", -4}, {"coins", 0}, {"gems", 0}, {"horsedata", ""}};

    const auto answer = [&](int code, std::string horseData) {
        return Answer{{"ret", code}, {"coins", profile.coins}, {"gems", profile.gems}, {"horsedata", horseData}};
    };
    const Ration ration = Ration::Of(food);
    if (ration.coins > 0 && ration.coins > profile.coins) return answer(-3, "");
    if (ration.gems > 0 && ration.gems > profile.gems) return answer(-2, "");

    Horse fed(horse->GetDataString(), "");
    fed.lastTimeAte = Time::Now();
    fed.condition = AfterCare(fed.condition, days, Horse::FOOD_LOSE, ration.gain, ration.limit);
    return AddDateToDic(answer(kAccepted, fed.GetDataString()));
}

Answer KFServer::buyitem(int itemId, std::string_view horseId, int itemCoins, int itemGems) const {
    const ProfileData& profile = ProfileData::instance();
    const HorsePtr horse = GetHorsePlayer(horseId);
    if (!horse) return {{"ret", -1}, {"msg", "Horse not found"}};
    if (horse->HasItem(itemId)) return {{"ret", -2}, {"msg", "Horse already has the item."}};
    if (!DefaultItems::instance().GetItem(itemId)) return {{"ret", -1}, {"msg", "iTem not found"}};
    if (profile.coins < itemCoins) return {{"ret", -3}, {"msg", "You do not have enough coins."}};
    if (profile.gems < itemGems) return {{"ret", -3}, {"msg", "You do not have enough gems."}};
    return {{"ret", kAccepted}, {"horseid", horse->id}, {"itemid", itemId}};
}

Answer KFServer::breeding(std::string_view mareString, std::string_view stallionString, std::string_view /*idMare*/,
                          std::string_view /*idStallion*/, std::string_view name, int coins, int gems) const {
    const Horse stallion(stallionString, ""), mare(mareString, "");
    if (stallion.id == "0" || mare.id == "0") {
        return {{"ret", -3}, {"horsedata", 0}, {"playercoins", 0}, {"playergems", 0}};
    }

    Horse foal = DoBreed(mare, stallion);
    foal.id = std::to_string(GetNextBreedId());
    foal.name = name;
    foal.coinsPrice = coins;
    foal.gemsPrice = gems;
    const std::string foalString = foal.GetDataString();
    Answer answer = buyHorse(foalString, "0");
    answer.Append({{"horsedata", foalString}});
    return answer;
}

Answer KFServer::raceDone(int cost, int prize, int place, int extraWins, int extraHelds, int extraGems) const {
    int saldo = SaturatingSum(prize, -std::int64_t(cost));
    if (place > kUnlimitedPlace) saldo = std::min(saldo, kMostWinnings);
    const int gem = SaturatingSum(GemsForPlace(place), extraGems);

    ProfileData& profile = ProfileData::instance();
    profile.coins = SaturatingSum(profile.coins, saldo);
    profile.gems = SaturatingSum(profile.gems, std::max(gem, 0));
    profile.wins = SaturatingSum(profile.wins, std::int64_t(extraWins) + (place == 1));
    profile.eventsHeld = SaturatingSum(profile.eventsHeld, std::int64_t(extraHelds) + 1);
    Prefs::SetInt("generalscore", SaturatingSum(Prefs::GetInt("generalscore"), saldo >= 0 ? saldo : 1));
    profile.SaveLocal(false);
    return {{"ret", kAccepted}, {"saldo", saldo}, {"gem", gem}};
}

}  // namespace Kestrune::KestFab
