#include "player_data/horse/stored_horse.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "player_data/fields.h"
#include "player_data/horse/default_horses.h"

namespace Kestrune {
namespace {

/// Far more than a stable holds; only a hostile file gets there.
constexpr int kMostKept = 200;

/// Every launch meets the same damage until the horses are saved again, so texts that are already kept are not added.
void Keep(std::string_view dataString, std::string_view itemsString) {
    for (int n = 0; n < kMostKept; ++n) {
        const std::string dataKey = fmt::format("unreadable_horsedata_{}", n);
        const std::string itemsKey = fmt::format("unreadable_horseitems_{}", n);
        if (!Prefs::HasKey(dataKey)) {
            Prefs::SetString(dataKey, dataString);
            Prefs::SetString(itemsKey, itemsString);
            Prefs::Save();
            return;
        }
        if (Prefs::GetString(dataKey) == dataString && Prefs::GetString(itemsKey) == itemsString) return;
    }
}

}  // namespace

HorsePtr ReadStoredHorse(std::string_view dataString, std::string_view itemsString) {
    HorsePtr horse;
    try {
        horse = std::make_shared<Horse>(dataString, "");
        ParseInt(horse->idMare);  // `IsCalf` would fail on it in every screen.
    } catch (const FormatError& error) {
        Log::Warning("A saved horse cannot be read and is skipped: {}", error.what());
        Keep(dataString, itemsString);
        return nullptr;
    }
    try {
        horse->SetItemsFromString(itemsString);
    } catch (const FormatError& error) {
        Log::Warning("The saved items of horse {} cannot be read and are skipped: {}", horse->id, error.what());
        Keep(dataString, itemsString);
    }

    const HorsePtr original = DefaultHorses::instance().GetHorseById(horse->id);
    if (original && !DefaultHorses::IsDefaultColorCrina(horse->color_Crina)) horse->color_Crina = original->color_Crina;
    return horse;
}

}  // namespace Kestrune
