/*
 * Turns the server's answers to feeding and grooming into changes of the current horse and the
 * wallet, and its refusal codes into messages. Both kinds of care go through TakeCaredHorse, which
 * checks the answer before it changes anything. Feeding depends on the ration price being recorded
 * in refreshData before the answer is taken.
 */
#include "player_data/profile/horse_care.h"

#include "player_data/backend/answer.h"
#include "player_data/kest_util.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

// These differ from the codes of a purchase, where -1 means too few coins, so the two lists cannot
// be merged.
constexpr int kTooFewCoins = -3, kTooFewGems = -2;

/// The shortest data string that can be a horse's.
constexpr std::size_t kLeastHorseData = 2;

/// Rewrites the current horse from an accepted answer, takes the price and saves. False for any other answer.
bool TakeCaredHorse(const Answer& answer, int coins, int gems) {
    ProfileData& profile = ProfileData::instance();
    const std::string horseData = answer["horsedata"];
    if (!answer.accepted() || horseData.size() < kLeastHorseData || !profile.currentHorse) return false;
    profile.currentHorse->SetDataFromString(horseData);
    // The clock must be set before CalculeAttrs below, which works from the estimated server time.
    profile.SetServerTime(KestUtil::GetDateTimeFromDataResult(answer));
    profile.coins -= coins;
    profile.gems -= gems;
    // Saving also raises coins to the least amount: paying 10 out of 12 leaves 5, not 2.
    profile.SaveLocal(true);
    profile.currentHorse->CalculeAttrs(profile.estimatedServerTime());
    return true;
}

}  // namespace

const Message* FeedRefusal(int code) {
    switch (code) {
        case kAlreadyCaredFor: return &MessageTable::MSG_HORSEALREADYFEED;
        case kTooFewCoins: return &MessageTable::MSG_NEEDMORECOINS;
        case kTooFewGems: return &MessageTable::MSG_NEEDMOREGENS;
        default: return nullptr;
    }
}

const Message* GroomingRefusal(int code) {
    return code == kAlreadyCaredFor ? &MessageTable::MSG_HORSEALREADYGROO : nullptr;
}

void ClearRationPrice() {
    RefreshData& recorded = ProfileData::instance().refreshData;
    recorded.currentFoodCoinsPrice = recorded.currentFoodGemsPrice = 0;
}

bool TakeFedHorse(const Answer& answer) {
    RefreshData& refresh = ProfileData::instance().refreshData;
    if (!TakeCaredHorse(answer, refresh.currentFoodCoinsPrice, refresh.currentFoodGemsPrice)) {
        ClearRationPrice();
        return false;
    }
    refresh.refreshCondition = true;
    // The |= keeps a redraw that something else has already asked for. A price of 0 asks for none.
    refresh.refreshCoins |= refresh.currentFoodCoinsPrice > 0;
    refresh.refreshCash |= refresh.currentFoodGemsPrice > 0;
    return true;
}

bool TakeGroomedHorse(const Answer& answer) {
    if (!TakeCaredHorse(answer, 0, 0)) return false;
    ProfileData::instance().refreshData.refreshConfidence = true;
    return true;
}

}  // namespace Kestrune
