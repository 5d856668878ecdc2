#pragma once

#include <optional>

namespace Kestrune {

/// What a screen needs before the way to it opens. A check that fails tells the player why.
class MenuChecks {
public:
    bool IsOnline() const;
    /// Counted once: a foal that grows up meanwhile is seen only by the next scene.
    bool HasGrownHorse();
    bool HasRoom() const;

private:
    std::optional<bool> _hasGrownHorse;
};

}  // namespace Kestrune
