#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "player_data/backend/answer.h"

namespace Kestrune::KestFab {

struct ExecuteCloudScriptResult {
    /// `FunctionResult`, read.
    Answer answer() const { return Answer::FromJson(FunctionResult); }

    std::string FunctionName;
    std::string FunctionResult;  ///< A JSON object of strings.
};

struct PlayFabError {
    int HttpCode = 0;
    std::string HttpStatus;
    std::string ErrorMessage;
};

namespace PlayFabClientAPI {
/// The rules run on the device, so they can always be reached.
inline bool IsClientLoggedIn() {
    return true;
}
}  // namespace PlayFabClientAPI

/// The cloud functions, through which screens buy, sell, feed, groom, breed and settle results.
///
/// Each `Execute` runs its rule of `KFServer`, which lists the codes, and raises one event before it returns: the
/// return event for any answer, refusals included, or the error event when the request could not be read. A screen
/// adds its handlers when it is enabled and removes them when it is disabled.
class PFabCloudScriptMgr {
public:
    using ReturnEvent = Event<const ExecuteCloudScriptResult&>;
    using ErrorEvent = Event<const PlayFabError&>;

    using GetPlayerDataReturnHandler = ReturnEvent;
    using GetPlayerDataErrorHandler = ErrorEvent;
    using GetPlayerDataExtReturnHandler = ReturnEvent;
    /// The horse's data string and items string, both empty when it is not the player's.
    using GetHorseDataReturnHandler = Event<const std::string&, const std::string&>;
    using GetHorseDataErrorHandler = ErrorEvent;
    using BuyHorseReturnHandler = ReturnEvent;
    using BuyHorseErrorHandler = ErrorEvent;
    using GetGroomingReturnHandler = ReturnEvent;
    using GetGroomingErrorHandler = ErrorEvent;
    using GetFeedReturnHandler = ReturnEvent;
    using GetFeedErrorHandler = ErrorEvent;
    using BuyItemReturnHandler = ReturnEvent;
    using BuyItemErrorHandler = ErrorEvent;
    using GetBreedReturnHandler = ReturnEvent;
    using GetBreedErrorHandler = ErrorEvent;
    using SellHorseReturnHandler = ReturnEvent;
    using SellHorseErrorHandler = ErrorEvent;
    using RaceDoneReturnHandler = ReturnEvent;
    using RaceDoneErrorHandler = ErrorEvent;

    static PFabCloudScriptMgr& instance();

    void ExecuteGetPlayerData();
    void ExecuteGetPlayerDataExt();
    void ExecuteGetHorseData(std::string_view horseId);
    void ExecuteBuyHorse(std::string_view horseString, std::string_view itemsString);
    void ExecuteGrooming(std::string_view horseId);
    void ExecuteFeed(std::string_view horseId, int foodType);
    void ExecuteBuyItem(std::string_view horseId, int itemId, int coinsPrice, int gemsPrice);
    void ExecuteBreed(std::string_view idMare, std::string_view idStallion, std::string_view mareString,
                      std::string_view stallionString, std::string_view name, int coins, int gems);
    void ExecuteSellHorse(std::string_view horseString);
    /// Each text is a whole number.
    void ExecuteRaceDone(std::string_view cost, std::string_view prize, std::string_view place,
                         std::string_view extraWins, std::string_view extraHelds, std::string_view extraGem);

    /// Takes the handlers of `owner` off every event.
    void RemoveHandlers(const Tracked* owner);

    GetPlayerDataReturnHandler OnGetPlayerDataReturn;
    GetPlayerDataErrorHandler OnGetPlayerDataError;
    GetPlayerDataExtReturnHandler OnGetPlayerDataExtReturn;
    GetPlayerDataErrorHandler OnGetPlayerDataExtError;
    GetHorseDataReturnHandler OnGetHorseDataReturn;
    GetHorseDataErrorHandler OnGetHorseDataError;
    BuyHorseReturnHandler OnBuyHorseReturn;
    BuyHorseErrorHandler OnBuyHorseError;
    GetGroomingReturnHandler OnGroomingReturn;
    GetGroomingErrorHandler OnGroomingError;
    GetFeedReturnHandler OnFeedReturn;
    GetFeedErrorHandler OnFeedError;
    BuyItemReturnHandler OnBuyItemReturn;
    BuyItemErrorHandler OnBuyItemError;
    GetBreedReturnHandler OnBreedReturn;
    GetBreedErrorHandler OnBreedError;
    SellHorseReturnHandler OnSellHorseReturn;
    SellHorseErrorHandler OnSellHorseError;
    RaceDoneReturnHandler OnRaceDoneReturn;
    RaceDoneErrorHandler OnRaceDoneError;

private:
    PFabCloudScriptMgr() = default;
    PFabCloudScriptMgr(const PFabCloudScriptMgr&) = delete;
};

}  // namespace Kestrune::KestFab
