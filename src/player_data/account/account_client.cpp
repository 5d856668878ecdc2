/*
 * Hands out one account client for each title id, made on first request and kept until the program
 * ends.
 */
#include "player_data/account/account_client.h"

#include <fmt/core.h>

#include "player_data/operator_settings.h"

namespace Kestrune {
namespace {

std::unique_ptr<AccountClient> MakeClient(const std::string& titleId) {
    if (titleId == OperatorSettings::kBuiltInTitleId) return MakeDeviceAccountClient();
    const OperatorSettings& settings = OperatorSettings::current();
    // An address in the operator's settings wins; otherwise the title id becomes the first part of
    // the service's host name.
    const std::string baseUrl =
        settings.accountUrl.empty() ? fmt::format("https://{}.playfabapi.com", titleId) : settings.accountUrl;
    return MakeHostedAccountClient(titleId, baseUrl, settings.timeoutSeconds);
}

}  // namespace

AccountClient& AccountClient::ForTitle(const std::string& titleId) {
    static std::map<std::string, std::unique_ptr<AccountClient>> clients;
    std::unique_ptr<AccountClient>& client = clients[titleId];
    // Settings are read only here, so later changes do not reach an existing client.
    if (!client) client = MakeClient(titleId);
    return *client;
}

}  // namespace Kestrune
