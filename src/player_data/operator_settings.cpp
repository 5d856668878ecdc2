/*
 * Reads the publisher's optional settings file over a set of defaults, into one shared object that
 * lives as long as the program.
 */
#include "player_data/operator_settings.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Kestrune {
namespace {

constexpr const char* kCrossPromotionFile = "cross/cross_ios_r7.json";
constexpr float kShortestTimeout = 0.1f;
constexpr float kLongestTimeout = 120;

}  // namespace

OperatorSettings& OperatorSettings::current() {
    static OperatorSettings settings;
    return settings;
}

void OperatorSettings::Load() {
    // Starting from defaults means a second load keeps nothing of the first, even when the file
    // has gone.
    OperatorSettings& settings = current() = {};
    const std::optional<std::string> text = Files::Read(kFileName);
    if (!text) return;
    // Text that does not parse becomes an empty value, which then fails the object check and is
    // warned of.
    const Json file = Json::Parse(*text).value_or(Json());
    if (!file.isObject()) return Log::Warning("{} is not a JSON object and is ignored", Files::PathOf(kFileName));

    if (const std::string id = file["titleId"].AsString(); !id.empty()) settings.titleId = id;
    settings.accountUrl = file["accountUrl"].AsString();
    if (settings.accountUrl.ends_with('/')) settings.accountUrl.pop_back();
    settings.crossPromotionUrl = file["crossPromotionUrl"].AsString();
    if (settings.crossPromotionUrl.ends_with('/')) settings.crossPromotionUrl += kCrossPromotionFile;
    if (file["storeHosts"].isArray()) {
        // A given list replaces the default hosts instead of adding to them; an empty one leaves
        // no host.
        settings.storeHosts.clear();
        for (const Json& host : file["storeHosts"].items()) settings.storeHosts.push_back(host.AsString());
    }
    // A value of 0 becomes 0.1, 500 becomes 120, and without a value the default of 15 stays.
    settings.timeoutSeconds =
        std::clamp(file["timeoutSeconds"].AsFloat(settings.timeoutSeconds), kShortestTimeout, kLongestTimeout);
}

}  // namespace Kestrune
