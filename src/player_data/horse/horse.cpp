/*
 * Works out what a horse wears, how missed care lowers its values, and whether it is still a foal.
 * Worn items come from the preferences through LoadWorn, or from SettemsAI for a rival, and must
 * be in their slots before SetCalculated adds their bonuses. CalculeAttrs therefore loads them
 * first, while CalculeAttrsAi relies on SettemsAI having been called earlier. The day's results go
 * into separate fields, so the stored condition and confidence do not shrink with each
 * calculation.
 */
#include "player_data/horse/horse.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/fields.h"
#include "player_data/saturating.h"

namespace Kestrune {
namespace {

constexpr float kCalfMinutes = 20;
/// A rival's form of the day, in points.
constexpr int kLowestForm = -4, kHighestForm = 7;

constexpr std::string_view kSaddleSlot = "saddle", kEarSlot = "ear", kLegSlot = "leg";

}  // namespace

Horse::Horse(std::string horseId, std::string horseName, std::string horseRace, int horseGroup)
    : id(std::move(horseId)), name(std::move(horseName)), group(horseGroup), race(std::move(horseRace)) {}

Horse::Horse(std::string_view dataString, std::string_view itemsString) {
    SetDataFromString(dataString);
    SetItemsFromString(itemsString);
}

bool Horse::HasItem(int itemId) const {
    return std::ranges::find(items, itemId, &HorseItem::id) != items.end();
}

const HorseItem* Horse::LoadSaddleWorn() {
    return LoadWorn(wornSaddle, kSaddleSlot);
}

const HorseItem* Horse::LoadEarPlugWorn() {
    return LoadWorn(wornEarPlug, kEarSlot);
}

const HorseItem* Horse::LoadLegWorn() {
    return LoadWorn(wornLeg, kLegSlot);
}

void Horse::LoadWornItems() {
    LoadEarPlugWorn();
    LoadLegWorn();
    LoadSaddleWorn();
}

void Horse::SaveSaddleWorn(const HorseItem* item) {
    SaveWorn(wornSaddle, kSaddleSlot, item);
}

void Horse::SaveEarPlugWorn(const HorseItem* item) {
    SaveWorn(wornEarPlug, kEarSlot, item);
}

void Horse::SaveLegWorn(const HorseItem* item) {
    SaveWorn(wornLeg, kLegSlot, item);
}

const HorseItem* Horse::LoadWorn(const HorseItem*& slot, std::string_view slotName) {
    const std::string key = WornKey(slotName);
    if (!Prefs::HasKey(key)) return nullptr;
    // Comparing as text means a malformed entry simply matches nothing instead of throwing. An
    // entry for an item the horse does not own empties the slot, so items must be filled before
    // this runs.
    const auto found =
        std::ranges::find(items, Prefs::GetString(key), [](const HorseItem* item) { return std::to_string(item->id); });
    return slot = found == items.end() ? nullptr : *found;
}

void Horse::SaveWorn(const HorseItem*& slot, std::string_view slotName, const HorseItem* item) {
    slot = item;
    if (item) {
        Prefs::SetString(WornKey(slotName), std::to_string(item->id));
    } else {
        // Taking an item off removes the key, which LoadWorn reads as no entry.
        Prefs::DeleteKey(WornKey(slotName));
    }
    Prefs::Save();
}

// Horse "12" keeps its saddle under "h12_saddle".
std::string Horse::WornKey(std::string_view slotName) const {
    return fmt::format("h{}_{}", id, slotName);
}

// All three parameters have the same type, so a wrong order would compile.
void Horse::SettemsAI(const HorseItem* leg, const HorseItem* ear, const HorseItem* saddle) {
    wornLeg = leg;
    wornEarPlug = ear;
    wornSaddle = saddle;
}

std::string Horse::GetWornItemsInfo() const {
    std::string info = "Incremental effect due to the Items:";
    if (wornSaddle) info += fmt::format("+{} Fitness", wornSaddle->conditionImprove);
    if (wornLeg) info += fmt::format(" | +{} Morale", wornLeg->confidenceImprove);
    if (wornEarPlug) info += fmt::format(" | +{} Focus", wornEarPlug->mindfulnessImprove);
    return info;
}

void Horse::CalculeAttrs(DateTime serverTime) {
    LoadWornItems();
    condition = std::max(condition, int(COND_LIMIT_MIN));
    confidence = std::max(confidence, int(COND_LIMIT_MIN));

    // The cast drops part days: 47 hours count as one. With condition 80 and three days unfed, 80
    // - 2 * 3 = 74, which SetCalculated lifts to 76.
    const auto daysSince = [&](DateTime care) { return float(DaysMissed(int((serverTime - care).totalDays()))); };
    SetCalculated(float(condition) - FOOD_LOSE * daysSince(lastTimeAte),
                  float(confidence) - GROOMIN_LOSE * daysSince(lastTimeGroomed));
}

void Horse::CalculeAttrsAi() {
    const float fitness = float(condition) - float(Random::Range(kLowestForm, kHighestForm + 1));
    const float morale = float(confidence) + float(Random::Range(kLowestForm, kHighestForm + 1));
    SetCalculated(fitness, morale);
}

// Bonuses are added after the limit, so fitness 100 with a +4 saddle gives 104. Focus is neither
// limited nor lowered by missed care.
void Horse::SetCalculated(float fitness, float morale) {
    const auto limit = [](float value) { return int(std::clamp(value, COND_LIMIT_MIN, MAX_ATTR)); };
    _conditionCalc = limit(fitness) + (wornSaddle ? wornSaddle->conditionImprove : 0);
    _confidenceCalc = limit(morale) + (wornLeg ? wornLeg->confidenceImprove : 0);
    _mindfulnessCalc = SaturatingSum(mindfulness, wornEarPlug ? wornEarPlug->mindfulnessImprove : 0);
}

bool Horse::IsCalf(DateTime serverTime) const {
    const std::string grownKey = "horsenotcalf_" + id;
    // The saved key is tested before any date, so a clock set back cannot turn a grown horse into
    // a foal again. A horse without a mare returns here and writes nothing.
    if (ParseInt(idMare) <= 0 || Prefs::HasKey(grownKey)) return false;
    // The clock stands still within a frame, so a foal born in this one is exactly as old as it.
    if (breedDate <= Time::Now() && (serverTime - breedDate).totalMinutes() < kCalfMinutes) return true;
    Prefs::SetInt(grownKey, 1);
    Prefs::Save();
    return false;
}

// Fifteen minutes after birth, 5 of the 20 remain: 1 - 5 / 20 = 0.75.
float Horse::CalfPercent(DateTime serverTime) const {
    return 1 - float((breedDate.AddMinutes(kCalfMinutes) - serverTime).totalMinutes()) / kCalfMinutes;
}

void Horse::SetupAteAndGrooDates(DateTime serverTime) {
    lastTimeAte = lastTimeGroomed = serverTime.AddDays(-1);
}

// Subtracting two comparisons avoids the overflow that subtracting the factors could cause. Factor
// 5 against 3 gives 0 - 1 = -1, so this horse comes first.
int Horse::CompareTo(const Horse& other) const {
    return (other.orderFactor > orderFactor) - (other.orderFactor < orderFactor);
}

}  // namespace Kestrune
