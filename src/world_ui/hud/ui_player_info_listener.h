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
    void CountTo(Figure figure, int target);

    std::array<Counter, kFigures.size()> _counters;
};

}  // namespace Kestrune
