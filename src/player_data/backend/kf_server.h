#pragma once

#include <string>
#include <string_view>

#include "player_data/backend/answer.h"

namespace Kestrune::KestFab {

/// The backend's rules, run on the device against the profile and the device's clock.
///
/// A refusal is an answer with a negative "ret". Except where said, a rule only checks: the screen that asked applies
/// an accepted answer and saves. A horse string that cannot be read throws `FormatError`.
class KFServer {
public:
    static constexpr int GEM_PER_WIN = 5, GEM_PER_2ND = 3, GEM_PER_3ND = 1;

    /// The player's figures and the constants of horse care.
    Answer getPlayerData(std::string_view args) const;
    /// "horsesids" and the date.
    Answer getPlayerDataExt(std::string_view args) const;
    /// "horsedata" and "horseitems", both empty for a horse that is not the player's.
    Answer getHorseData(std::string_view horseId) const;

    /// -1 too few coins, -2 too few gems, -7 the stable is full, -3 already owned.
    Answer buyHorse(std::string_view dataString, std::string_view itemsString) const;
    /// -1 the last horse, -2 not the player's.
    Answer sellHorse(std::string_view dataString) const;
    /// Changes the player's horse, without saving. -4 groomed today or no such horse.
    Answer grooming(std::string_view horseId) const;
    /// Answers the fed horse as "horsedata". -4 fed today or no such horse, -3 too few coins, -2 too few gems.
    Answer feeding(std::string_view horseId, int food) const;
    /// A refusal carries a "msg". -1 no such horse or item, -2 already owned, -3 too few coins or gems.
    Answer buyitem(int itemId, std::string_view horseId, int itemCoins, int itemGems) const;
    /// Answers the foal as "horsedata", with the codes of `buyHorse`. Even a refusal uses up a foal's id.
    Answer breeding(std::string_view mareString, std::string_view stallionString, std::string_view idMare,
                    std::string_view idStallion, std::string_view name, int coins, int gems) const;
    /// Pays out and saves. Answers "saldo", the coins won or lost, and "gem".
    Answer raceDone(int cost, int prize, int place, int extraWins, int extraHelds, int extraGems) const;
};

/// The client's side of the local rules, which needs no state.
class KFClient {};

}  // namespace Kestrune::KestFab
