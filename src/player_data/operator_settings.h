#pragma once

#include <string>
#include <vector>

namespace Kestrune {

/// What whoever publishes the game may set in `settings.json` in the data folder, by the names of these fields.
/// The file and each of its members are optional; with none the game makes no request at all.
struct OperatorSettings {
    static constexpr const char* kFileName = "settings.json";
    /// Stands for the account on the device.
    static constexpr const char* kBuiltInTitleId = "LOCAL";

    /// The game's title id at the hosted account service.
    std::string titleId = kBuiltInTitleId;
    /// The service's base address; empty gives the published one for the title id.
    std::string accountUrl;
    /// The cross-promotion document. An address that ends in "/" gets the usual file name.
    std::string crossPromotionUrl;
    /// The only hosts that a cross-promotion link may lead to.
    std::vector<std::string> storeHosts = {"apps.apple.com", "itunes.apple.com", "play.google.com"};
    /// How long any request may take.
    float timeoutSeconds = 15;

    /// The settings in force.
    static OperatorSettings& current();
    /// Reads the file into `current`. What cannot be read is warned of and keeps its default.
    static void Load();
};

}  // namespace Kestrune
