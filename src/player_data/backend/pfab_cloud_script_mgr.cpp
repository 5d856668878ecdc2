/*
 * Turns each request of a screen into a direct call of a KFServer rule and reports the outcome
 * through events. Ask builds a server, runs the rule and handles unreadable input, and Execute
 * wraps the answer as JSON under the function's name. Everything happens on the caller's stack, so
 * handlers have to be added before the call and have already run when it returns. The singleton
 * owns the events, and RemoveHandlers detaches an owner from them.
 */
#include "player_data/backend/pfab_cloud_script_mgr.h"

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "player_data/backend/kf_server.h"
#include "player_data/fields.h"

namespace Kestrune::KestFab {
namespace {

using ReturnEvent = PFabCloudScriptMgr::ReturnEvent;
using ErrorEvent = PFabCloudScriptMgr::ErrorEvent;
using Rule = std::function<Answer(const KFServer&)>;

/// Runs `rule` on a fresh server. A request that cannot be read has no answer and raises `onError`.
std::optional<Answer> Ask(const ErrorEvent& onError, const char* errorMessage, const Rule& rule) {
    // Only FormatError becomes an error event; other exceptions pass through to the caller.
    try {
        return rule(KFServer());
    } catch (const FormatError& error) {
        Log::Warning("{}: {}", errorMessage, error.what());
    }
    // Handlers get the fixed message; the exception's own text goes only to the log.
    onError.Raise({.ErrorMessage = errorMessage});
    return std::nullopt;
}

void Execute(const char* functionName, const ReturnEvent& onReturn, const ErrorEvent& onError, const char* errorMessage,
             const Rule& rule) {
    // An empty optional means Ask has already raised onError, so one request never yields both
    // events.
    if (const auto answer = Ask(onError, errorMessage, rule)) onReturn.Raise({functionName, answer->ToJson()});
}

}  // namespace

PFabCloudScriptMgr& PFabCloudScriptMgr::instance() {
    static PFabCloudScriptMgr layer;
    return layer;
}

void PFabCloudScriptMgr::ExecuteGetPlayerData() {
    Execute("getPlayerData", OnGetPlayerDataReturn, OnGetPlayerDataError, "Error on loading data",
            [](const KFServer& server) { return server.getPlayerData(""); });
}

void PFabCloudScriptMgr::ExecuteGetPlayerDataExt() {
    Execute("getPlayerDataExt", OnGetPlayerDataExtReturn, OnGetPlayerDataExtError, "Error on loading data",
            [](const KFServer& server) { return server.getPlayerDataExt(""); });
}

void PFabCloudScriptMgr::ExecuteGetHorseData(std::string_view horseId) {
    // Calls Ask directly because this return event carries two strings instead of an
    // ExecuteCloudScriptResult.
    const auto answer = Ask(OnGetHorseDataError, "Error on load data",
                            [&](const KFServer& server) { return server.getHorseData(horseId); });
    if (answer) OnGetHorseDataReturn.Raise((*answer)["horsedata"], (*answer)["horseitems"]);
}

void PFabCloudScriptMgr::ExecuteBuyHorse(std::string_view horseString, std::string_view itemsString) {
    // Capturing by reference relies on the rule running before Execute returns; a stored or
    // deferred rule would outlive the arguments.
    Execute("buyHorse", OnBuyHorseReturn, OnBuyHorseError, "Error on buy",
            [&](const KFServer& server) { return server.buyHorse(horseString, itemsString); });
}

void PFabCloudScriptMgr::ExecuteGrooming(std::string_view horseId) {
    Execute("grooming", OnGroomingReturn, OnGroomingError, "Error on grooming",
            [&](const KFServer& server) { return server.grooming(horseId); });
}

void PFabCloudScriptMgr::ExecuteFeed(std::string_view horseId, int foodType) {
    Execute("feeding", OnFeedReturn, OnFeedError, "Error on feed",
            [&](const KFServer& server) { return server.feeding(horseId, foodType); });
}

void PFabCloudScriptMgr::ExecuteBuyItem(std::string_view horseId, int itemId, int coinsPrice, int gemsPrice) {
    Execute("buyitem", OnBuyItemReturn, OnBuyItemError, "Error on buy item",
            [&](const KFServer& server) { return server.buyitem(itemId, horseId, coinsPrice, gemsPrice); });
}

void PFabCloudScriptMgr::ExecuteBreed(std::string_view idMare, std::string_view idStallion, std::string_view mareString,
                                      std::string_view stallionString, std::string_view name, int coins, int gems) {
    // The rule takes the data strings before the ids, the reverse of this method. All four are
    // string views, so a swapped pair would still compile.
    Execute("breeding", OnBreedReturn, OnBreedError, "Error on breeding", [&](const KFServer& server) {
        return server.breeding(mareString, stallionString, idMare, idStallion, name, coins, gems);
    });
}

void PFabCloudScriptMgr::ExecuteSellHorse(std::string_view horseString) {
    Execute("sellHorse", OnSellHorseReturn, OnSellHorseError, "Error on selling horse",
            [&](const KFServer& server) { return server.sellHorse(horseString); });
}

void PFabCloudScriptMgr::ExecuteRaceDone(std::string_view cost, std::string_view prize, std::string_view place,
                                         std::string_view extraWins, std::string_view extraHelds,
                                         std::string_view extraGem) {
    // Parsing inside the rule puts a FormatError from these texts within reach of the catch in
    // Ask; parsed outside, it would escape to the caller.
    Execute("raceDone", OnRaceDoneReturn, OnRaceDoneError, "Error on finish race", [&](const KFServer& server) {
        return server.raceDone(ParseInt(cost), ParseInt(prize), ParseInt(place), ParseInt(extraWins),
                               ParseInt(extraHelds), ParseInt(extraGem));
    });
}

void PFabCloudScriptMgr::RemoveHandlers(const Tracked* owner) {
    // Handled apart since its event type differs from the ReturnEvent pointers in the loop.
    OnGetHorseDataReturn.Remove(owner);
    for (ReturnEvent* event :
         {&OnGetPlayerDataReturn, &OnGetPlayerDataExtReturn, &OnBuyHorseReturn, &OnGroomingReturn, &OnFeedReturn,
          &OnBuyItemReturn, &OnBreedReturn, &OnSellHorseReturn, &OnRaceDoneReturn}) {
        event->Remove(owner);
    }
    // An event added to the class has to be listed here or above as well, or its handlers stay
    // attached after their owner is removed.
    for (ErrorEvent* event :
         {&OnGetPlayerDataError, &OnGetPlayerDataExtError, &OnGetHorseDataError, &OnBuyHorseError, &OnGroomingError,
          &OnFeedError, &OnBuyItemError, &OnBreedError, &OnSellHorseError, &OnRaceDoneError}) {
        event->Remove(owner);
    }
}

}  // namespace Kestrune::KestFab
