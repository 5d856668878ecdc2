#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace Kestrune {

class Text;

/// Shows the player's figures, and counts each over to its new value when the world announces a change.
///
/// Its counters are the active texts below it whose names contain "text_coins", "text_gems", "text_xp" and
/// "text_level", in any case.
class UIPlayerInfoListener : public Component {
public:
    void GetUITexts();
    /// Leaves the player with at least 5 coins, and no debt in gems. Nothing is saved.
    static void CoinsProtection();
    void GetCurrentInfo();
    void BindCurrentInfo();
    void OnPlayerInfoChange();

    // Each counts its figure from the value shown to the present one, in a second.
    void TweenCoins() { Count(coins, &UIPlayerInfoListener::onUpdateCoins, &UIPlayerInfoListener::onCompleteCoins); }
    void TweenGems() { Count(gems, &UIPlayerInfoListener::onUpdateGems, &UIPlayerInfoListener::onCompleteGems); }
    void TweenXp() { Count(xp, &UIPlayerInfoListener::onUpdateXp, &UIPlayerInfoListener::onCompleteXp); }
    void TweenLevel() { Count(level, &UIPlayerInfoListener::onUpdateLevel, &UIPlayerInfoListener::onCompleteLevel); }
    // The steps of a count, and its end, which reads the figure anew.
    void onUpdateCoins(float aValue) { Write(coins, int(aValue)); }
    void onUpdateGems(float aValue) { Write(gems, int(aValue)); }
    void onUpdateXp(float aValue) { Write(xp, int(aValue)); }
    void onUpdateLevel(float aValue) { Write(level, int(aValue)); }
    void onCompleteCoins() { Settle(coins); }
    void onCompleteGems() { Settle(gems); }
    void onCompleteXp() { Settle(xp); }
    void onCompleteLevel() { Settle(level); }

    void OnEnable() override;
    void Start() override { GetUITexts(); }
    void OnDisable() override;

private:
    enum Figure { coins, gems, xp, level };
    static constexpr std::array kFigures{coins, gems, xp, level};

    struct Counter {
        Ref<Text> text;
        std::optional<int> shown;  ///< While it counts, still the value that it began from.
    };

    /// Nothing for experience and level where there is no level manager.
    static std::optional<int> Read(Figure figure);
    void Write(Figure figure, int value);
    bool HasChanged(Figure figure) const;
    void Count(Figure figure, void (UIPlayerInfoListener::*step)(float), void (UIPlayerInfoListener::*end)());
    void Settle(Figure figure);

    std::array<Counter, kFigures.size()> _counters;
};

}  // namespace Kestrune
