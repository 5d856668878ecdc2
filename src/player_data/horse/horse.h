#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/math/color.h"
#include "player_data/gender.h"
#include "player_data/horse/horse_item.h"

namespace Kestrune {

struct HorseEventData;

namespace EHorseRace {
inline constexpr const char* QUARTER = "Quarter";
inline constexpr const char* THOROUGHBRED = "Thoroughbred";
inline constexpr const char* ANGLO = "Anglo";
}  // namespace EHorseRace

/// One horse: the player's, the catalogue's, a foal or a rival.
///
/// It is stored as two texts: the data string of 40 comma-separated fields, and the items string of owned item ids.
/// What it wears, and whether it has grown up, are preference entries of their own.
class Horse {
public:
    static constexpr float MIN_ATTR = 60, MAX_ATTR = 100;
    /// The floor of fitness and morale.
    static constexpr float COND_LIMIT_MIN = 76;
    /// Morale lost each day without grooming and gained by one; fitness lost each day without food.
    static constexpr float GROOMIN_LOSE = 2, GROOMIN_INC = 2, FOOD_LOSE = 2;

    // The three rations: fitness gained, the most they can raise it to, and their prices. The first is free.
    static constexpr float FOOD_INC_1 = 3, FOOD_INC_2 = 5, FOOD_INC_3 = 7;
    static constexpr float COND_LIMIT1 = 80, COND_LIMIT2 = 85, COND_LIMIT3 = 90;
    static constexpr float FOOD_COINS_2 = 20, FOOD_GEM_2 = 0, FOOD_COINS_3 = 40, FOOD_GEM_3 = 3;
    static constexpr const char* FOOD_1_NAME = "Simple Food.";
    static constexpr const char* FOOD_2_NAME = "Special Food.";
    static constexpr const char* FOOD_3_NAME = "Superior Food.";

    /// The days of care that a horse has missed. One that was never cared for counts as one day behind.
    static int DaysMissed(int daysSinceCare) { return daysSinceCare >= 10000 ? 1 : daysSinceCare; }

    Horse(std::string id, std::string name, std::string race, int group);
    /// Throws `FormatError`.
    Horse(std::string_view dataString, std::string_view itemsString);

    /// Throws `FormatError` and then changes nothing. The mane colour is read for foals only.
    void SetDataFromString(std::string_view dataString);
    std::string GetDataString() const;
    /// Skips unknown ids; an empty text changes nothing. Throws `FormatError` and then changes nothing.
    void SetItemsFromString(std::string_view itemsString);
    /// "0" when the horse owns nothing.
    std::string GetItemsString() const;

    bool HasItem(int itemId) const;

    /// Each puts on the owned item that the preferences name. With no entry it gives null and leaves the slot alone.
    const HorseItem* LoadSaddleWorn();
    const HorseItem* LoadEarPlugWorn();
    const HorseItem* LoadLegWorn();
    /// All three.
    void LoadWornItems();
    /// Each puts an item on, or takes it off for null, and saves that.
    void SaveSaddleWorn(const HorseItem* item);
    void SaveEarPlugWorn(const HorseItem* item);
    void SaveLegWorn(const HorseItem* item);
    /// Dresses a rival, without the preferences.
    void SettemsAI(const HorseItem* leg, const HorseItem* ear, const HorseItem* saddle);
    std::string GetWornItemsInfo() const;

    /// Reloads the worn items and computes the three values below from the days since the horse was cared for.
    void CalculeAttrs(DateTime serverTime);
    /// Computes them for a rival, from a random form of the day.
    void CalculeAttrsAi();
    /// Worn bonuses included, so they may pass `MAX_ATTR`.
    int conditionCalc() const { return _conditionCalc; }
    int confidenceCalc() const { return _confidenceCalc; }
    int mindfulnessCalc() const { return _mindfulnessCalc; }

    /// True for a bred horse's first 20 minutes. Once it has given false, that is saved and holds for good.
    bool IsCalf(DateTime serverTime) const;
    /// 0 at birth and 1 when grown, not limited to that range.
    float CalfPercent(DateTime serverTime) const;
    /// Makes the last feeding and grooming a day old, so that both may be done at once.
    void SetupAteAndGrooDates(DateTime serverTime);

    /// Negative when this horse comes first, which the higher `orderFactor` does.
    int CompareTo(const Horse& other) const;

    std::string id;    ///< "1" to "90" in the catalogue; foals count from "1000".
    std::string name;  ///< Never holds a comma.
    std::string idMare = "-1";
    std::string idStalion = "-1";
    int group = 0;  ///< 1 is the better class, 2 the cheaper.
    DateTime breedDate;
    std::string race;
    int gender = int(EGender::male);

    int impulse = 0;  ///< Shown as power.
    int stamina = 0;
    int mindfulness = 0;  ///< Shown as focus.
    int genetics = 0;
    int confidence = 0;  ///< Shown as morale.
    int condition = 0;   ///< Shown as fitness.
    DateTime lastTimeAte;
    DateTime lastTimeGroomed;

    int coinsPrice = 0;
    int gemsPrice = 0;

    std::string idDet_Main = "0";  ///< Coat, "01" to "09".
    std::string idDet_Head = "0";  ///< Head marking, "0" or "1".
    std::string idDet_Leg = "0";   ///< Leg marking, "0" to "2".
    Color color_Crina = kBlack;    ///< Mane.

    std::vector<const HorseItem*> items;  ///< What the horse owns; never null.
    const HorseItem* wornSaddle = nullptr;
    const HorseItem* wornEarPlug = nullptr;
    const HorseItem* wornLeg = nullptr;

    bool needUpdate = true;  ///< Not yet filled from stored or server data.
    int orderFactor = 99999;
    std::shared_ptr<HorseEventData> eventData;  ///< Made by the show-jumping match.

private:
    const HorseItem* LoadWorn(const HorseItem*& slot, std::string_view slotName);
    void SaveWorn(const HorseItem*& slot, std::string_view slotName, const HorseItem* item);
    std::string WornKey(std::string_view slotName) const;
    /// Limits the day's fitness and morale, then adds the worn bonuses.
    void SetCalculated(float fitness, float morale);

    int _conditionCalc = 0;
    int _confidenceCalc = 0;
    int _mindfulnessCalc = 0;
};

using HorsePtr = std::shared_ptr<Horse>;

}  // namespace Kestrune
